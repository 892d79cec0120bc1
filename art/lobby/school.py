"""The school view in its four layers: the sky and city, the campus, the air in front of it, and the near hedge.

(0, 0) is the middle of the school and of the screen. The sizes go with LobbySchoolData.json.
"""

import csv
import random

from artkit.draw import (BLUE, GREEN, GREY, INK, NAVY, PAPER, PINK, RED, SKY, WHITE, WOOD, YELLOW, Drawing, circle,
                         ellipse, group, line, linear, mix, path, polygon, rect, shade, star, tint)
from artkit.effects import Effect, puff

from art.lobby import campus

HALF_WIDTH, HALF_HEIGHT = 1800, 360
HORIZON = 32
BUILDING_SCALE = 0.8  # Keeps the signs below the HUD's upper buttons, on the widest screens too.
PAVING = mix(WOOD, PAPER, 0.72)
LAWN = mix(GREEN, YELLOW, 0.25)
BLOSSOM = tint(PINK, 0.45)


def staff_places(art):
    """Where each member of the staff stands, as (x, y) with y up. Their building is right behind them."""
    with open(art.root / "assets/jsondata/NpcList.csv", encoding="utf-8") as table:
        rows = csv.DictReader(table.readlines()[2:])
    return {row["npcId"]: tuple(map(int, row["npcPos"].split(","))) for row in rows}


def band(top, bottom, fill, ink=0):
    return rect(-HALF_WIDTH - 10, top, 2 * HALF_WIDTH + 20, bottom - top, fill, ink=ink)


def clump(balls, colour, ink=4):
    """Overlapping (x, y, radius) balls of leaves or cloud, within one outline and lit from above."""
    return [[circle(x, y, radius, INK, ink=2 * ink) for x, y, radius in balls if ink],
            [circle(x, y, radius, shade(colour, 0.14), ink=0) for x, y, radius in balls],
            [circle(x - radius * 0.08, y - radius * 0.13, radius * 0.84, colour, ink=0) for x, y, radius in balls]]


def bush(x, y, size, colour):
    return clump([(x - size, y, size * 0.8), (x + size, y, size * 0.8), (x, y - size * 0.3, size)], colour, ink=3)


def far():
    chance = random.Random("city")
    towers = []
    for colour, lowest, highest in ((mix(SKY, NAVY, 0.14), 135, 195), (mix(SKY, NAVY, 0.27), 80, 160)):
        for x in range(-980, 980, 84):
            top = -chance.uniform(lowest, highest)
            towers += [rect(x, top, chance.uniform(62, 84), 400, colour, ink=0),
                       [rect(x + 12 + index % 3 * 16, top + 14 + index // 3 * 22, 9, 12, tint(colour, 0.4), ink=0)
                        for index in range(15) if chance.random() < 0.7]]
    clouds = [[ellipse(x + dx, y + dy, width, 17, WHITE, ink=0) for dx, dy, width in ((0, 0, 78), (-18, -15, 36), (22, -11, 32))]
              for x, y in ((-800, -190), (-500, -200), (-230, -185), (210, -195), (470, -180), (780, -200))]
    return Drawing.centred(1920, 620, rect(-970, -320, 1940, 640, linear(mix(SKY, BLUE, 0.35), tint(SKY, 0.5), WHITE), ink=0),
                           towers, clouds)


def tree(colour):
    crown = [(-52, -166, 50), (52, -166, 50), (-26, -218, 50), (30, -212, 46), (0, -162, 50)]
    return [path("M-15 0q8 -70 2 -140h26q-6 70 2 140z", shade(WOOD, 0.15)), clump(crown, colour)]


def railings():
    return [[line(f"M{x} -78V0", NAVY, 4) for x in range(-HALF_WIDTH, HALF_WIDTH, 18)],
            band(-66, -60, NAVY), band(-30, 0, shade(GREEN, 0.25), ink=3)]


def hopscotch(x, y):
    cells = [(0, 0), (48, 0), (96, -14), (96, 14), (144, 0), (192, -14), (192, 14)]
    return [polygon([(x + dx, y + dy), (x + dx + 48, y + dy), (x + dx + 42, y + dy + 28), (x + dx - 6, y + dy + 28)], "none",
                    stroke=WHITE, ink=3) for dx, dy in ((dx - dy * 0.21, dy) for dx, dy in cells)]


def yard():
    """A paved walk along the buildings, and a running track and a lawn before it."""
    chance = random.Random("yard")
    courses = (14, 38, 66, 98, 134, 174)
    slabs = []
    for row, (top, bottom) in enumerate(zip(courses, courses[1:])):
        width = 84 + row * 10
        for x in range(-HALF_WIDTH - row % 2 * width // 2, HALF_WIDTH, width):
            slabs.append(rect(x, top, width, bottom - top, shade(PAVING, chance.uniform(0, 0.05)),
                              stroke=shade(PAVING, 0.12), ink=2))
    petals = [ellipse(chance.uniform(-HALF_WIDTH, HALF_WIDTH), chance.uniform(20, 340), 5, 2.5, BLOSSOM, ink=0)
              for _ in range(170)]
    tufts = [line(f"M{chance.uniform(-HALF_WIDTH, HALF_WIDTH):.0f} {chance.uniform(196, 216):.0f}m-6 -8l4 8l2 -11l2 11l4 -8",
                  shade(LAWN, 0.25), 2) for _ in range(90)]
    track = [band(224, 318, mix(RED, WOOD, 0.55), ink=3), [band(y, y + 3, tint(PAPER)) for y in (230, 255, 282, 310)]]
    crest = group(circle(0, 0, 100, tint(NAVY, 0.6), ink=0), circle(0, 0, 86, PAPER, ink=0),
                  star(0, 0, 80, tint(YELLOW), points=8, ink=0), at=(0, 76), scale=(0.85, 0.34))
    return [band(0, HALF_HEIGHT + 10, LAWN, ink=4), slabs, band(174, 184, tint(GREY, 0.55), ink=3), crest, track, tufts,
            hopscotch(-690, 122), hopscotch(1080, 122), petals]


def bunting(left, right, y):
    count = round((right - left) / 26)
    points = [(left + (right - left) * index / count, y + 80 * index / count * (1 - index / count)) for index in range(count + 1)]
    return [polygon([start, end, ((start[0] + end[0]) / 2, start[1] + 22)], (RED, YELLOW, BLUE, WHITE)[index % 4], ink=2)
            for index, (start, end) in enumerate(zip(points, points[1:]))]


def standing(x, *shapes):
    return group(shapes, at=(x, HORIZON), scale=BUILDING_SCALE)


def school(places):
    gaps = [side * x for side in (-1, 1) for x in (272, 570, 870, 1170, 1470, 1760)]
    trees = [standing(x, tree(GREEN if index % 3 == 2 else BLOSSOM)) for index, x in enumerate(gaps)]
    streamers = [[bunting(x, x + 570, -250) for x in (-570, 0)], [line(f"M{x} -254V0", INK, 5) for x in (-570, 570)]]
    shadows = [ellipse(x, -y, 40, 11, INK, ink=0, opacity=0.2) for x, y in places.values()]
    buildings = [standing(places[name][0], draw()) for name, draw in campus.FACILITIES.items()]
    return Drawing.centred(2 * HALF_WIDTH, 2 * HALF_HEIGHT, streamers, trees, group(railings(), yard(), at=(0, HORIZON)),
                           shadows, buildings, standing(0, campus.main_hall()),
                           [standing(x, bush(0, -6, 18, GREEN)) for x in gaps])


def signs(places):
    """Where the picture of the school paints the signs, for the names over the figures to keep clear of.

    Boxes (x, y, width, height) in the picture's pixels, from its lower left corner upwards, as the game places it.
    """
    def placed(x, box):
        left, top, width, height = (BUILDING_SCALE * value for value in box)
        return [round(value, 2) for value in (HALF_WIDTH + x + left, HALF_HEIGHT - HORIZON - top - height, width, height)]
    boxes = [placed(0, campus.BANNER_BOX)] + [placed(places[name][0], campus.SIGN_BOX) for name in campus.FACILITIES]
    return {"Size": [2 * HALF_WIDTH, 2 * HALF_HEIGHT], "Signs": boxes}


def near():
    chance = random.Random("hedge")
    plants = []
    for x in range(-HALF_WIDTH + 40, HALF_WIDTH, 135):
        y, size = chance.uniform(58, 80), chance.uniform(38, 50)
        colour = chance.choice((WHITE, YELLOW, PINK))
        blooms = [(x + dx * size, y - chance.uniform(0.1, 0.6) * size) for dx in (-1.1, -0.4, 0.3, 1)]
        plants += [bush(x, y, size, shade(GREEN, chance.uniform(0.1, 0.3))),
                   [[circle(*at, 7, colour, ink=2), circle(*at, 2.5, WOOD, ink=0)] for at in blooms]]
    return Drawing.centred(2 * HALF_WIDTH, 164, plants)


def sunlight(places):
    """Shafts of light, falling petals, passing crows and the cafeteria's steam."""
    seconds = 12
    effect = Effect("mainlobby_fx_sunlight", seconds)
    chance = random.Random("air")

    shaft = Drawing.within(0, 0, 420, 520, polygon([(250, 0), (420, 0), (230, 520), (0, 520)],
                                                   linear((tint(YELLOW, 0.7), 0.3), (WHITE, 0)), ink=0), scale=0.5)
    for index, x in enumerate(range(-1750, 1500, 760)):
        dim, bright = (0.35, 1) if index % 2 else (1, 0.35)
        effect.layer(shaft, (x, -HALF_HEIGHT)).fade(0, dim).fade(seconds / 2, bright).fade(seconds, dim)

    petal = Drawing.centred(18, 12, path("M-7 0q7 -8 14 0q-7 8 -14 0z", BLOSSOM, stroke=PINK, ink=1.5))
    for x in range(-HALF_WIDTH + 200, HALF_WIDTH + 200, 110):
        # Each is somewhere along its fall when the loop begins, and starts again from the top at `landing`.
        landing = chance.uniform(1, seconds - 1)
        fall = effect.layer(petal, (x, chance.uniform(-330, -200)))
        for time, way in ((0, 1 - landing / seconds), (landing, 1), (landing + 0.01, 0), (seconds, 1 - landing / seconds)):
            fall.move(time, "linear", x=-300 * way, y=520 * way, rotation=900 * way)
        fall.fade(0, 1).fade(landing - 0.8, 1).fade(landing, 0).fade(landing + 0.05, 0).fade(landing + 0.8, 1)

    bird = Drawing.centred(44, 24, path("M-20 -6q12 -6 20 6q8 -12 20 -6q-12 0 -20 14q-8 -14 -20 -14z", NAVY, ink=2))
    for at in ((-1500, -236), (-620, -242), (-570, -222), (600, -232)):
        flight = effect.layer(bird, at).move(0, x=0, y=0).move(seconds, "linear", x=900, y=-40)
        flight.fade(0, 0).fade(1, 1).fade(seconds - 1, 1).fade(seconds, 0)
        for beat in range(3 * seconds + 1):
            flight.move(beat / 3, scaleY=-0.5 if beat % 2 else 1)

    steam = puff(WHITE, 11)
    for start in range(0, seconds, 2):
        cloud = effect.layer(steam, (places["SCHOOL_FOOD_TUVELIN"][0] + 68, -236), start, start + 2)
        cloud.move(start, x=0, y=0, scale=0.4).move(start + 2, "out", x=-18, y=-44, scale=1.4).fade(start, 1).fade(start + 2, 0)
    return effect


def build(art):
    places = staff_places(art)
    art.picture("Img/ui/main_map_bg1.png", far())
    art.picture("Img/ui/main_map_bg2.png", school(places))
    art.json("jsondata/UIDATA/SchoolSigns.json", signs(places))
    art.picture("Img/ui/main_map_bg4.png", near())
    art.effect(sunlight(places), loop=True)
