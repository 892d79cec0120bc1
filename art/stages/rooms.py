"""The rooms of Corvane High, in which chapter 1 is fought. Each is a back wall that stands on y = 0."""

from artkit.draw import (BLUE, CHALKBOARD, GREEN, GREY, INK, NAVY, ORANGE, PAPER, PINK, RED, TEAL, WHITE, WOOD, YELLOW,
                         circle, ellipse, group, line, mix, rect, shade, text, tint)

from .landmarks import GLASS, STEEL, block, edge, shape, sign

WIDTH = 1440
CREAM = "#f3e6c4"


def wall(colour, panel):
    left = -WIDTH / 2
    return [rect(left, -420, WIDTH, 420, colour, ink=0), rect(left, -84, WIDTH, 84, panel, ink=0),
            rect(left, -90, WIDTH, 8, shade(panel), ink=0), rect(left, -420, WIDTH, 110, shade(colour, 0.12), ink=0),
            [block(x - 70, -312, 140, 12, WHITE, 5) for x in (-540, -180, 180, 540)]]


def window(x, width=200):
    return [block(x - width / 2, -262, width, 150, WHITE, 4),
            [block(x + side, -252, width / 2 - 14, 130, GLASS) for side in (10 - width / 2, 4)],
            line(f"M{x - width / 2 + 28} -190l34-40m-22 56l44-52", WHITE, 5, opacity=0.7)]


def door(x, label, colour=WOOD):
    return group(block(-56, -210, 112, 210, colour), block(-34, -186, 68, 62, GLASS, 4),
                 circle(38, -96, 7, YELLOW, **edge(colour)), sign(label, -236, NAVY, 18), at=(x, 0))


def poster(x, y, colour, *lines, tilt=0):
    words = [text(words, 0, 24 * index - 12 * (len(lines) - 1), 17, INK, ink=0) for index, words in enumerate(lines)]
    return group(block(-62, -48, 124, 96, tint(colour, 0.55), 3), words, circle(0, -44, 5, RED, ink=0),
                 at=(x, y), rotate=tilt)


def clock(x, y):
    return [circle(x, y, 28, WHITE, **edge(NAVY)), line(f"M{x} {y - 19}v19l-7-15", NAVY, 4)]


def lockers(left, count, colour, rows=1):
    height = 200 / rows
    return [[block(x, y, 60, height, colour), line(f"M{x + 14} {y + 14}h32m-32 9h32", shade(colour), 3),
             circle(x + 48, y + height * 0.6, 4, PAPER, ink=0)]
            for x in range(left, left + 60 * count, 60) for y in (-height * (row + 1) for row in range(rows))]


def table(x, width, top=WOOD):
    return [[block(x + side * (width / 2 - 14) - 4, -56, 8, 62, STEEL) for side in (-1, 1)],
            block(x - width / 2, -68, width, 16, tint(top), 4)]


def pudding(x, y):
    return group(shape("M-17 0L-12-24H12L17 0Z", tint(YELLOW)), shape("M-14-17L-12-25H12L14-17Z", shade(ORANGE)),
                 at=(x, y))


def entrance():
    doors = [block(-130, -230, 260, 230, NAVY), [block(x, -216, 110, 204, GLASS) for x in (-116, 6)],
             line("M-22-130v50M22-130v50", STEEL, 7), sign("WIPE YOUR FEET", -258, GREEN)]
    return [wall(CREAM, tint(WOOD, 0.4)), doors, lockers(-700, 8, tint(WOOD, 0.2), 3), lockers(220, 8, tint(WOOD, 0.2), 3),
            poster(-330, -256, YELLOW, "LOST:", "LEFT SHOE", tilt=-4), clock(330, -254)]


def hallway():
    """Its two ends meet."""
    return [wall(CREAM, tint(TEAL, 0.45)), lockers(-690, 5, tint(BLUE, 0.25)), door(-300, "1-A"), window(-100),
            poster(100, -190, RED, "NO", "RUNNING", tilt=3), door(260, "1-B"), lockers(350, 3, tint(RED, 0.3)),
            window(620, 150), clock(440, -250)]


def classroom():
    board = [block(-280, -272, 560, 172, WOOD, 6), rect(-268, -260, 536, 148, CHALKBOARD, ink=0),
             text("1 pudding - 1 pudding = ?", -20, -216, 30, PAPER, ink=0),
             text("KNUCKLES WOZ ERE", 90, -152, 22, tint(PINK), ink=0), block(-220, -116, 50, 12, BLUE, 3)]
    return [wall(tint(GREEN, 0.78), tint(WOOD, 0.35)), board, door(-560, "1-C"), window(560), clock(360, -236),
            poster(-392, -200, BLUE, "TEST ON", "FRIDAY", tilt=-3), [table(x, 120) for x in (-380, -190, 190, 380, 570)]]


def stairwell():
    steps = "M-420 0" + "v-30h62" * 11 + "H720V0Z"
    posts = [line(f"M{-389 + 62 * step} {-30 - 30 * step}v-84", STEEL, 5) for step in range(11)]
    return [wall(tint(BLUE, 0.78), tint(GREY, 0.3)), window(-520), posts, line("M-400-109L262-429", RED, 10),
            shape(steps, tint(GREY, 0.55)), door(470, "BROOMS", TEAL), poster(190, -150, YELLOW, "STAIRS BY", "PERMIT", tilt=4)]


def cafeteria():
    hatch = [block(-290, -240, 580, 150, tint(GREY, 0.4)), [line(f"M-286 {y}h572", GREY, 3) for y in range(-222, -130, 18)],
             rect(-288, -134, 576, 44, shade(NAVY), ink=0), [pudding(x, -96) for x in range(-240, 241, 80)],
             block(-310, -96, 620, 96, tint(RED, 0.25)), block(-320, -100, 640, 14, PAPER, 5),
             sign("TODAY: PUDDING", -266, RED, 24)]
    return [wall(tint(YELLOW, 0.7), tint(ORANGE, 0.45)), hatch, door(-560, "KITCHEN", GREY), window(580),
            poster(-404, -190, GREEN, "QUEUE", "HERE"), clock(400, -230), table(540, 300, WHITE)]


def music_room():
    keys = [block(-150, -96, 300, 22, WHITE), [rect(x, -95, 8, 13, INK, ink=0) for x in range(-138, 140, 19)]]
    piano = group(block(-160, -180, 320, 184, shade(NAVY), 8), keys, block(-44, -166, 88, 58, PAPER), at=(-400, 0))
    drums = group(line("M-110 0V-150M110 0V-130", STEEL, 5), ellipse(-110, -150, 48, 8, YELLOW, **edge(YELLOW)),
                  ellipse(110, -130, 42, 8, YELLOW, **edge(YELLOW)), [block(x, -150, 56, 40, RED, 6) for x in (-62, 6)],
                  circle(0, -54, 58, RED, **edge(RED)), circle(0, -54, 46, PAPER, ink=0), at=(420, 0))
    stave = [block(-190, -270, 380, 130, WHITE, 6), [line(f"M-170 {y}h340", GREY, 2) for y in range(-237, -170, 16)],
             [[ellipse(x, y, 11, 8, NAVY, ink=0), line(f"M{x + 10} {y}v-40", NAVY, 3)]
              for x, y in zip(range(-130, 140, 52), (-181, -197, -213, -189, -221, -173))]]
    speakers = [[block(x - 45, -130, 90, 134, STEEL, 6), circle(x, -44, 30, INK, ink=0), circle(x, -102, 15, INK, ink=0)]
                for x in (-650, 170, 650)]
    return [wall(mix(PINK, PAPER, 0.75), tint(WOOD, 0.2)), stave, piano, drums, speakers,
            poster(430, -240, TEAL, "QUIET", "PLEASE", tilt=-8)]
