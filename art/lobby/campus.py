"""The buildings of the school, one for each facility. Each stands on y = 0, around x = 0."""

from artkit.draw import (BLUE, CHALKBOARD, GREEN, GREY, INK, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, SKY, TEAL, WHITE,
                         WOOD, YELLOW, circle, clip, group, line, mix, path, polygon, rect, shade, text, tint)

from art.icons import glyphs
from art.students.cast import CAST
from art.students.moves import student

BRICK = mix(ORANGE, PAPER, 0.55)
GLASS = tint(SKY, 0.3)
SIGN_Y = -186  # Above the staff's name bars.
BOARD_HALF_WIDTH, BOARD_HALF_HEIGHT = 108, 20  # A building's sign, around (0, SIGN_Y).
DISC_X, DISC_RADIUS = -88, 28  # The disc of the sign's glyph, which stands out of the board.
# What a sign covers, as (left, top, width, height), and the main hall's banner.
SIGN_BOX = (min(-BOARD_HALF_WIDTH, DISC_X - DISC_RADIUS), SIGN_Y - max(BOARD_HALF_HEIGHT, DISC_RADIUS),
            max(BOARD_HALF_WIDTH, DISC_X + DISC_RADIUS) - min(-BOARD_HALF_WIDTH, DISC_X - DISC_RADIUS),
            2 * max(BOARD_HALF_HEIGHT, DISC_RADIUS))
BANNER_BOX = (-102, -194, 204, 38)


def wall(width, height, colour, siding=None):
    """With a plinth, the shadow of the eaves, and bricks or boards."""
    left = -width / 2
    if siding:
        pattern = [line(f"M{x} {-height}V0", shade(colour, 0.12), 2) for x in range(int(left) + siding, int(-left), siding)]
    else:
        pattern = [rect(left + 10 + index * 67 % (width - 44), -40 - index * 41 % (height - 56), 22, 8, shade(colour, 0.1),
                        radius=2, ink=0) for index in range(width // 16)]
    return [rect(left, -height, width, height, colour, ink=0), pattern,
            rect(left, -height, width, 14, shade(colour, 0.18), ink=0), rect(left, -22, width, 22, shade(colour, 0.3), ink=3),
            rect(left, -height, width, height, "none")]


def gable(width, eaves, rise, colour):
    half = width / 2 + 14
    return [polygon([(-half, -eaves), (0, -eaves - rise), (half, -eaves)], colour),
            polygon([(0, -eaves - rise + 3), (half - 8, -eaves - 2), (0, -eaves - 2)], shade(colour, 0.15), ink=0)]


def hipped(width, eaves, rise, colour):
    half = width / 2 + 14
    tiles = [line(f"M{x} {-eaves}L{x * (half - 34) / half:.0f} {-eaves - rise}", shade(colour, 0.2), 2)
             for x in range(int(-half) + 26, int(half) - 10, 26)]
    outline = [(-half, -eaves), (-half + 34, -eaves - rise), (half - 34, -eaves - rise), (half, -eaves)]
    return [polygon(outline, colour, ink=0), tiles, polygon(outline, "none")]


def window(x, top, width=56, height=58, pupil=None):
    """`pupil` is the key of a student who looks out of it."""
    pane = rect(x - width / 2, top, width, height, GLASS, radius=4, ink=0)
    if pupil:
        view = group(student(CAST[pupil]).still("kid_char_idle_1", 0.3), at=(x, top + height + 20), scale=0.43)
    else:
        view = [line(f"M{x - 22} {top + height}l34 {-height}", WHITE, 10, opacity=0.5), line(f"M{x} {top}v{height}", INK, 2)]
    return [pane, clip(pane, view), rect(x - width / 2, top, width, height, "none", radius=4, ink=3),
            rect(x - width / 2 - 5, top + height - 2, width + 10, 8, WHITE, radius=3, ink=3)]


def door(x, colour, width=62, height=108):
    return [rect(x - width / 2, -height, width, height, colour, radius=4),
            rect(x - width / 2 + 11, -height + 12, width - 22, 34, GLASS, radius=3, ink=3),
            circle(x + width / 2 - 12, -46, 4, YELLOW, ink=2)]


def awning(width, top, colour):
    stripes = round(width / 30)
    step = width / stripes
    return [path(f"M{-width / 2 + index * step:.1f} {top}h{step:.1f}v24a{step / 2:.1f} 11 0 0 1 {-step:.1f} 0z",
                 WHITE if index % 2 else colour, ink=3) for index in range(stripes)]


def sign(words, colour, glyph):
    board = rect(-BOARD_HALF_WIDTH, SIGN_Y - BOARD_HALF_HEIGHT, 2 * BOARD_HALF_WIDTH, 2 * BOARD_HALF_HEIGHT, colour,
                 radius=10)
    return [board, text(words, 22, SIGN_Y, 21, ink=3), circle(DISC_X, SIGN_Y, DISC_RADIUS, PAPER),
            group(glyph, at=(DISC_X, SIGN_Y), scale=0.44)]


def crate(x, bottom, side):
    return [rect(x, bottom - side, side, side, tint(WOOD, 0.2), ink=3),
            line(f"M{x} {bottom}l{side} {-side}M{x} {bottom - side}l{side} {side}", shade(WOOD), 3),
            rect(x, bottom - side, side, side, "none", ink=3)]


def flower_box(x, top):
    blooms = [circle(x + dx, top - 5, 7, colour, ink=2) for dx, colour in ((-20, PINK), (-7, YELLOW), (7, WHITE), (20, RED))]
    return [blooms, rect(x - 32, top, 64, 14, WOOD, radius=3, ink=3)]


def main_hall():
    pupils = {(-222, -208): "mina", (148, -208): "pip", (-148, -112): "otto"}
    windows = [window(x, top, pupil=pupils.get((x, top))) for x in (-222, -148, 148, 222) for top in (-208, -112)]
    clock = [circle(0, -232, 30, WHITE), line("M0 -251v19l13 8")]
    entrance = [path("M-56 0v-84a56 44 0 0 1 112 0v84z", PAPER), path("M-44 0v-82a44 34 0 0 1 88 0v82z", NAVY, ink=3),
                line("M0 -116V0", INK, 3), [rect(x, -90, 24, 40, GLASS, radius=3, ink=3) for x in (-34, 10)],
                rect(-70, -6, 140, 12, tint(GREY, 0.5), ink=3), rect(-84, 6, 168, 12, tint(GREY, 0.5), ink=3)]
    banner = [rect(*BANNER_BOX, NAVY, radius=8), text("CORVANE HIGH", 0, -175, 22, YELLOW, ink=3)]
    return [wall(540, 232, BRICK), hipped(540, 232, 44, NAVY), windows, wall(184, 272, tint(BRICK)),
            gable(184, 272, 62, NAVY), clock, banner, entrance]


def job_board():
    notes = [group(rect(-14, -17, 28, 34, colour, ink=2), line("M-8 -6h16M-8 1h16M-8 8h9", GREY, 2),
                   circle(0, -15, 3, RED, ink=1), at=(-84 + index % 5 * 42, -122 + index // 5 * 46), rotate=index * 7 % 17 - 8)
             for index, colour in enumerate((WHITE, tint(YELLOW), tint(PINK), WHITE, GLASS, GLASS, WHITE, WHITE, tint(GREEN),
                                             tint(YELLOW)))]
    return [[rect(x, -220, 16, 220, WOOD) for x in (-104, 88)], rect(-120, -156, 240, 114, WOOD, radius=6),
            rect(-110, -146, 220, 94, tint(WOOD, 0.4), ink=2), notes, hipped(232, 218, 30, GREEN),
            sign("JOB BOARD", shade(GREEN, 0.15), glyphs.briefcase())]


def cafeteria():
    dishes = [[path(f"M{x - 15} -70h30a15 14 0 0 1 -30 0z", colour, ink=2.5), path(f"M{x - 11} -70a11 9 0 0 1 22 0z", WHITE, ink=2)]
              for x, colour in ((-84, RED), (-46, BLUE), (46, YELLOW), (84, TEAL))]
    return [rect(62, -296, 32, 70, shade(RED, 0.1)), wall(264, 224, tint(YELLOW, 0.55)), hipped(264, 224, 40, RED),
            rect(-110, -136, 220, 82, shade(WOOD, 0.45)), dishes, rect(-120, -56, 240, 13, WOOD, radius=4, ink=3),
            awning(250, -156, RED), sign("CAFETERIA", RED, glyphs.chef_hat())]


def infirmary():
    return [wall(252, 228, mix(WHITE, TEAL, 0.12)), gable(252, 228, 62, TEAL),
            group(glyphs.heart(), at=(0, -253), scale=0.34), window(-76, -122), flower_box(-76, -54), door(72, TEAL),
            sign("INFIRMARY", TEAL, glyphs.first_aid())]


def clubhouse():
    pennants = [[line(f"M{x} -230v-70"), polygon([(x, -300), (x + 48, -284), (x, -268)], colour, ink=3)]
                for x, colour in ((-92, RED), (-14, BLUE), (64, YELLOW))]
    return [pennants, wall(260, 224, mix(GREEN, WOOD, 0.5), siding=26), hipped(260, 224, 24, CHALKBOARD), door(-78, WOOD),
            rect(44, -128, 70, 88, PAPER, ink=3), group(glyphs.fist(), at=(79, -98), scale=0.4),
            text("JOIN!", 79, -58, 18, RED, ink=0), sign("CLUBHOUSE", CHALKBOARD, glyphs.team())]


def gatehouse():
    barrier = group(rect(0, -7, 150, 14, WHITE, radius=7, ink=3), [rect(x, -5.5, 20, 11, RED, ink=0) for x in (20, 60, 100)],
                    at=(-128, -44), rotate=-100)
    return [wall(216, 228, tint(GREY, 0.3)), gable(216, 228, 64, NAVY), group(glyphs.bell(), at=(0, -253), scale=0.36),
            window(-62, -124), door(64, NAVY), barrier, rect(-142, -54, 28, 54, YELLOW, radius=5),
            sign("GATEHOUSE", NAVY, glyphs.shield(RED))]


def gym():
    hoop = [rect(56, -150, 66, 48, WHITE, radius=4, ink=3), rect(77, -132, 24, 20, "none", stroke=RED, ink=3),
            polygon([(76, -108), (102, -108), (96, -84), (82, -84)], PAPER, ink=2), line("M73 -108h32", ORANGE, 5),
            circle(104, -8, 14, ORANGE, ink=3), line("M90 -8h28M104 -22v28", INK, 2)]
    return [wall(268, 220, tint(BLUE, 0.6), siding=33), path("M-146 -220q146 -116 292 0z", BLUE),
            path("M-46 -230a46 32 0 0 1 92 0z", GLASS, ink=3), line("M0 -262v32", INK, 2), door(-84, BLUE), hoop,
            sign("GYM", BLUE, glyphs.dumbbell())]


def workshop():
    teeth = [[polygon([(x, -222), (x, -272), (x + 88, -222)], ORANGE)] for x in (-132, -44, 44)]
    shutter = [rect(-112, -136, 150, 136, shade(GREY, 0.5)), rect(-112, -136, 150, 70, tint(GREY, 0.4)),
               [line(f"M-112 {y}h150", INK, 2) for y in range(-122, -70, 14)]]
    tyres = [rect(62, y, 58, 20, shade(GREY, 0.6), radius=10, ink=3) for y in (-14, -34, -54)]
    return [teeth, wall(264, 222, mix(RED, BRICK, 0.6)), shutter, window(86, -136, 48, 46), tyres,
            sign("WORKSHOP", shade(ORANGE, 0.1), glyphs.hammer())]


def station():
    tram = [rect(-128, -146, 256, 132, PAPER, radius=22), rect(-126, -66, 252, 30, GREEN, ink=3),
            window(-84, -128, 54, 50, "roxy"), window(0, -128, 74, 50), window(84, -128, 54, 50, "ace"),
            [circle(x, -14, 14, shade(GREY), ink=3) for x in (-88, -54, 54, 88)]]
    return [tram, [rect(x, -220, 10, 220, NAVY, ink=3) for x in (-140, 130)], hipped(272, 216, 34, shade(GREEN)),
            rect(-146, -8, 292, 16, tint(GREY, 0.4), ink=3), line("M-140 0h280", YELLOW, 4, stroke_dasharray="14 12"),
            sign("STATION", shade(GREEN), glyphs.train())]


def jewel_club():
    display = [rect(-106, -122, 76, 74, shade(PURPLE, 0.5), radius=6, ink=3),
               [group(glyphs.gem(colour), at=at, scale=0.3) for colour, at in ((PINK, (-86, -68)), (SKY, (-50, -68)),
                                                                              (YELLOW, (-68, -98)))]]
    return [wall(244, 222, tint(PURPLE, 0.62)), path("M-132 -222c10 -50 100 -34 132 -76c32 42 122 26 132 76z", PURPLE),
            display, door(72, PURPLE), awning(232, -158, PURPLE), sign("JEWEL CLUB", PURPLE, glyphs.gem(PURPLE))]


def storeroom():
    doors = [[rect(x, -134, 62, 134, shade(WOOD, 0.15)), line(f"M{x + 5} -129l52 124M{x + 57} -129l-52 124", PAPER, 4)]
             for x in (-62, 0)]
    roof = polygon([(-146, -222), (-100, -272), (0, -296), (100, -272), (146, -222)], shade(RED, 0.2))
    return [wall(264, 222, WOOD, siding=24), roof, circle(0, -256, 17, GLASS, ink=3), doors, crate(74, 6, 48), crate(82, -42, 36),
            crate(-124, 6, 44), sign("STOREROOM", shade(RED, 0.2), glyphs.crate())]


# By the names of the staff in NpcList.csv. The main hall stands in the middle, wherever its president does.
FACILITIES = {
    "SCHOOL_INFIRMARY_TEACHER": infirmary,
    "SCHOOL_WAREHOUSE_BELLTURI": storeroom,
    "SCHOOL_SECURITY_ROKBABIES": gatehouse,
    "SCHOOL_TRAINNING_MERIN": gym,
    "SCHOOL_TRAINNING_TAMBORUND": workshop,
    "SCHOOL_ARBEIT_MANAGER": job_board,
    "SCHOOL_STATION_PELLODRASIN": station,
    "SCHOOL_JUWEL_SORENNA": jewel_club,
    "SCHOOL_FOOD_TUVELIN": cafeteria,
    "SCHOOL_RECRUIT_SOLDIER": clubhouse,
}
