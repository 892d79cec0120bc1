"""The backgrounds of the battles outside the campaign, which borrows some. The ground begins at HORIZON."""

import random

from artkit.draw import (BLUE, GREEN, GREY, INK, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD, YELLOW,
                         Drawing, circle, ellipse, line, linear, mix, polygon, rect, shade, star, text, tint)
from artkit.effects import Effect

HALF_WIDTH, HALF_HEIGHT = 720, 420
HORIZON = -10
RAID_SKIES = {200001: ORANGE, 200002: PURPLE, 200003: TEAL, 200004: RED}


def band(top, bottom, fill, ink=0):
    return rect(-HALF_WIDTH - 10, top, 2 * HALF_WIDTH + 20, bottom - top, fill, ink=ink)


def canvas(*shapes):
    return Drawing.centred(2 * HALF_WIDTH, 2 * HALF_HEIGHT, shapes)


def windows(left, top, columns, rows, colour, size=(44, 46), gap=24):
    return [rect(left + column * (size[0] + gap), top + row * (size[1] + gap), *size, colour, radius=3, ink=3)
            for column in range(columns) for row in range(rows)]


def ground(colour, seed):
    """With seams that run towards the viewer, and some grit."""
    chance = random.Random(seed)
    seams = [line(f"M{x} {HORIZON}L{x * 2.2} {HALF_HEIGHT}", shade(colour, 0.1), 3) for x in range(-660, 661, 120)]
    grit = [ellipse(chance.uniform(-700, 700), chance.uniform(20, 400), 7, 3, shade(colour, 0.15), ink=0) for _ in range(36)]
    return [band(HORIZON, HALF_HEIGHT + 10, linear(shade(colour, 0.1), tint(colour, 0.15)), ink=4), seams, grit]


def skyline(colour, seed):
    chance = random.Random(seed)
    return [rect(x, -chance.uniform(190, 330), 112, 340, colour, ink=0) for x in range(-740, 740, 104)]


def tree(x):
    crown = [circle(x + dx, y, radius, GREEN) for dx, y, radius in ((-48, -140, 52), (48, -140, 52), (0, -185, 66))]
    return [rect(x - 13, -120, 26, 112, WOOD), crown, circle(x - 20, -205, 24, tint(GREEN), ink=0)]


def schoolyard():
    brick = mix(ORANGE, PAPER, 0.55)
    school = [rect(-430, -230, 860, 225, brick), rect(-445, -248, 890, 24, NAVY), rect(-85, -310, 170, 305, tint(brick)),
              polygon([(-105, -310), (0, -365), (105, -310)], NAVY), circle(0, -255, 34, WHITE), line("M0 -277v22h16"),
              windows(-398, -200, 4, 2, SKY, gap=30), windows(132, -200, 4, 2, SKY, gap=30),
              rect(-48, -115, 96, 110, NAVY), line("M0 -115v110"), text("CORVANE", 0, -160, 28, YELLOW, ink=3)]
    hedge = [circle(side * x, -18, 34, shade(GREEN, 0.15)) for side in (-1, 1) for x in range(130, 760, 52)]
    return canvas(band(-HALF_HEIGHT, HORIZON, linear(SKY, tint(SKY, 0.7))), skyline(mix(SKY, NAVY, 0.15), "yard"), school,
                  tree(-560), tree(560), hedge, ground(mix(WOOD, PAPER, 0.6), "yard"))


def street():
    shops = []
    for index, (name, colour) in enumerate((("BOOKS", TEAL), ("NOODLES", RED), ("ARCADE", PURPLE), ("SPORTS", BLUE),
                                            ("BAKERY", PINK))):
        left, top = -HALF_WIDTH + index * 288, -270 - index % 2 * 36
        shops += [rect(left, top, 288, -top, mix(colour, PAPER, 0.7)), windows(left + 40, top + 22, 3, 1, SKY, gap=38),
                  rect(left + 20, -170, 248, 46, colour, radius=8), text(name, left + 144, -147, 28, ink=3),
                  rect(left + 28, -105, 150, 70, tint(SKY)), rect(left + 200, -105, 58, 100, shade(colour))]
    return canvas(band(-HALF_HEIGHT, HORIZON, linear(SKY, tint(SKY, 0.7))), skyline(mix(SKY, NAVY, 0.2), "street"), shops,
                  ground(GREY, "street"), band(HORIZON, HORIZON + 20, tint(GREY, 0.5), ink=4))


def gym():
    flags = [[polygon([(x - 42, -215), (x + 42, -215), (x + 42, -140), (x, -110), (x - 42, -140)], colour),
              star(x, -170, 22, WHITE, ink=3)] for x, colour in ((-480, RED), (-260, BLUE), (260, YELLOW), (480, GREEN))]
    hoop = [rect(-85, -235, 170, 110, WHITE, radius=6), rect(-32, -185, 64, 46, "none", stroke=RED),
            polygon([(-26, -132), (26, -132), (15, -92), (-15, -92)], PAPER, ink=3), line("M-32 -132h64", ORANGE, 8)]
    court = [ellipse(0, 190, 230, 80, "none", stroke=WHITE, ink=6), line(f"M0 {HORIZON + 4}V{HALF_HEIGHT}", WHITE, 6)]
    return canvas(band(-HALF_HEIGHT, HORIZON, shade(PAPER, 0.06)), windows(-690, -350, 9, 1, SKY, size=(128, 90), gap=28),
                  band(-80, HORIZON, NAVY, ink=4), flags, hoop, ground(tint(WOOD, 0.3), "gym"), court)


def rooftop(sky):
    posts = [line(f"M{x} -130V{HORIZON}", INK, 5) for x in range(-720, 721, 60)]
    return canvas(band(-HALF_HEIGHT, HORIZON, linear(shade(sky, 0.6), tint(sky, 0.3))),
                  circle(330, -270, 80, tint(YELLOW, 0.6), ink=0), skyline(shade(sky, 0.65), sky), posts,
                  band(-140, -126, GREY, ink=4), band(-46, HORIZON, shade(GREY), ink=4), ground(mix(GREY, sky, 0.15), sky))


# The name's ending of a background's twin without writing, which the bands of a narrow window show mirrored.
BAND = "_band"


def still(name, drawing):
    effect = Effect(name, 1)
    effect.layer(drawing)
    return effect


def still_background(art, name, drawing):
    """The background, and its twin for the bands when it has writing."""
    art.effect(still(name, drawing), loop=True)
    if plain := drawing.wordless():
        art.effect(still(name + BAND, plain), loop=True)


def build(art):
    fields = {"bg_schoolyard": schoolyard(), "bg_street": street(), "bg_gym": gym()}
    fields.update({f"bg_raid_{boss}": rooftop(sky) for boss, sky in RAID_SKIES.items()})
    for name, drawing in fields.items():
        still_background(art, name, drawing)
