"""What the game shows before the lobby: the opening cards, and the title picture with the game's logo."""

import random

from artkit.draw import (BLUE, CHALKBOARD, GREEN, INK, NAVY, ORANGE, PAPER, PINK, RED, SKY, WHITE, WOOD, YELLOW, Drawing,
                         cel, circle, ellipse, group, line, linear, mix, path, polygon, rect, shade, star, text, tint)

from art.icons import glyphs
from art.students.cast import CAST
from art.students.pictures import Model, rays

# The title picture is taller than the design frame, to fill a 4:3 window too, and wider, for a window wider than 16:9
# shows it smaller, whole in height. (0, 0) is the middle of the screen.
WIDTH, HEIGHT = 1760, 960
EDGE = WIDTH // 2 + 20
HORIZON = 120
WALL = "#f3dfb8"
YARD = "#e7c98f"

# Back to front: who, where the feet are, and how large. Those on the right face left.
LINE_UP = (
    ("goro", -535, 215, 1.45), ("yuki", 535, 215, 1.45), ("roxy", -215, 205, 1.5), ("kaede", 205, 205, 1.5),
    ("pip", -385, 250, 1.4), ("hana", 385, 250, 1.4), ("jun", 0, 228, 1.8),
)
STORE_VIDEOS = ("Google play logo_width", "ONE store logo_width")


def crest():
    """The school's arms, about 130 px tall."""
    return [cel("M-56-56Q0-72 56-56V8Q56 46 0 70Q-56 46-56 8Z", YELLOW, ink=6), group(glyphs.crow(), at=(0, -4), scale=0.9)]


def cloud(x, y, scale):
    return group(path("M-90 20Q-110-14-66-20Q-58-58-14-46Q20-74 50-34Q104-36 92 20Z", WHITE, ink=0), at=(x, y),
                 scale=scale, opacity=0.9)


def sky():
    return [rect(-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT / 2 + HORIZON, linear(BLUE, SKY, tint(YELLOW, 0.7)), ink=0),
            rays(0, -60, WHITE, count=18, opacity=0.16),
            cloud(-500, -250, 1.1), cloud(520, -290, 0.9), cloud(-600, -100, 0.7), cloud(580, -130, 0.8),
            cloud(-180, -420, 0.8), cloud(260, -440, 0.6)]


def town():
    chance = random.Random(3)
    return [rect(x, HORIZON - height, 74, height, mix(SKY, NAVY, 0.22), ink=0)
            for x in range(-EDGE, EDGE, 70) for height in [chance.randint(110, 230)]]


def school():
    outline = {"ink": 3, "stroke": shade(WALL, 0.55)}
    windows = [rect(x, y, 46, 42, tint(SKY, 0.2), 4, **outline)
               for x in range(-463, 460, 80) if abs(x + 23) > 100 for y in (-62, 2, 62)]
    return [rect(-490, -84, 980, HORIZON + 84, WALL, **outline), rect(-504, -104, 1008, 24, tint(RED, 0.2), 4, **outline),
            windows, rect(-96, -150, 192, HORIZON + 150, tint(WALL), **outline),
            polygon([(-116, -150), (0, -210), (116, -150)], tint(RED, 0.2), **outline)]


def tree(x, colour):
    leaves = "M-80 20Q-120-30-70-64Q-56-126 6-112Q70-128 80-62Q122-22 78 20Q0 48-80 20Z"
    return group(rect(-13, 0, 26, 130, WOOD, ink=3), cel(leaves, colour, depth=(10, 14), ink=3), at=(x, 0))


def yard():
    lanes = [line(f"M-{EDGE} {y}Q0 {y + sag} {EDGE} {y}", WHITE, 5, opacity=0.5) for y, sag in ((200, 90), (270, 130), (360, 170))]
    return [rect(-WIDTH / 2, HORIZON, WIDTH, HEIGHT / 2 - HORIZON, linear(YARD, shade(YARD, 0.3)), ink=0),
            rect(-EDGE, HORIZON - 6, 2 * EDGE, 24, GREEN, ink=3, stroke=shade(GREEN, 0.5)), lanes]


def student(key, x, y, scale):
    facing = -1 if x > 0 else 1
    return [ellipse(x, y, 52 * scale, 9 * scale, INK, ink=0, opacity=0.25),
            group(Model(CAST[key]).showing_off(), at=(x, y), scale=(facing * scale, scale))]


def petals():
    chance = random.Random(8)
    return [group(ellipse(0, 0, 8, 4, tint(PINK), ink=0), rotate=chance.randint(0, 180),
                  at=(chance.randint(-EDGE + 30, EDGE - 30), chance.randint(-460, 100)))
            for _ in range(64)]


def logo():
    def name(x, y, fill, **style):
        return text("CORVANE", x, y, 132, fill, font_style="italic", letter_spacing=2, **style)

    return group(group(star(0, 0, 150, RED, points=16, inner=0.76, ink=3), scale=(3.1, 0.82)),
                 name(58, 2, INK, ink=13), name(52, -8, linear(tint(YELLOW, 0.6), YELLOW, ORANGE), ink=10),
                 group(crest(), at=(-338, -2), rotate=-8, scale=1.05),
                 polygon([(-190, 62), (290, 62), (272, 84), (290, 106), (-190, 106), (-172, 84)], NAVY),
                 text("SCHOOLYARD SHOWDOWN", 50, 84, 27, PAPER, ink=0, letter_spacing=3),
                 at=(0, -212), rotate=-3, scale=0.84)


def title_picture():
    trees = [tree(-610, PINK), tree(610, PINK), tree(-790, GREEN), tree(790, GREEN)]
    return Drawing.centred(WIDTH, HEIGHT, sky(), town(), school(), trees, yard(), petals(),
                           [student(*place) for place in LINE_UP], logo())


def opening_card():
    """The school's crest on a blackboard: the still that a desktop shows in place of the store's video."""
    return Drawing.centred(1280, 720, rect(-420, -250, 840, 480, WOOD, 22, ink=6),
                           rect(-396, -226, 792, 432, CHALKBOARD, 10), rect(-450, 214, 900, 30, tint(WOOD, 0.15), 10, ink=6),
                           rect(250, 199, 64, 14, WHITE, 5, ink=3), rect(-330, 188, 90, 25, BLUE, 6, ink=3),
                           group(crest(), at=(0, -92), scale=1.35),
                           text("Welcome to Corvane High", 0, 64, 52, PAPER, ink=0),
                           line("M-310 108Q0 96 310 110", YELLOW, 5),
                           text("Class is about to begin.", 0, 150, 28, tint(CHALKBOARD, 0.7), ink=0))


def makers_logo():
    return Drawing.centred(560, 180, group(glyphs.disc(YELLOW, glyphs.plane()), at=(-190, 0), scale=1.5),
                           text("Tarvo", -96, 0, 118, NAVY, ink=0, anchor="start"))


def build(art):
    art.picture("loading_screen.jpg", title_picture())
    art.picture("Ready/Logo/Tarvo.png", makers_logo())
    for video in STORE_VIDEOS:
        art.picture(f"Ready/Logo/{video}.png", opening_card())
