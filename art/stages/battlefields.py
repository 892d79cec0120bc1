"""The backgrounds of the campaign's battles. Outdoors they are close-ups of the chapter's map."""

import random

from artkit.draw import (GREY, NAVY, ORANGE, PAPER, TEAL, WOOD, YELLOW, Drawing, circle, ellipse, group, line, linear,
                         mix, rect, shade, star, tint)
from artkit.effects import Effect

from art.battle.fields import BAND, HALF_HEIGHT, HALF_WIDTH, HORIZON, band, canvas, ground, rooftop, still_background
from art.title.title import cloud

from . import rooms
from .chapter_maps import CHAPTERS, DAY, NIGHT
from .chapter_maps import WIDTH as MAP_WIDTH

ZOOM = 1.2
# Where on the map the three views of a chapter look.
VIEWS = (-600, 0, 600)
DRIFT_SECONDS = 24
# The field scrolls this far in one second of a layout's timeline.
SCROLL_SPEED = 191
# The game puts a still background this far above the middle of the screen.
LIFT = 30

LINO = tint(TEAL, 0.55)
ROOMS = {"bg_lockers": (rooms.entrance, tint(GREY, 0.35)), "bg_classroom": (rooms.classroom, tint(WOOD, 0.35)),
         "bg_stairwell": (rooms.stairwell, LINO), "bg_cafeteria": (rooms.cafeteria, mix(ORANGE, PAPER, 0.7)),
         "bg_music_room": (rooms.music_room, tint(WOOD, 0.2))}


def sky(chapter):
    chance = random.Random(chapter.title)
    stars = [star(chance.uniform(-HALF_WIDTH, HALF_WIDTH), chance.uniform(-HALF_HEIGHT, -150), chance.uniform(3, 8), PAPER,
                  points=4, ink=0) for _ in range(60)]
    night = [stars, circle(250, -280, 40, tint(YELLOW, 0.7), ink=0)]
    return [band(-HALF_HEIGHT, HORIZON + 4, linear(*chapter.sky)), night if chapter.sky is NIGHT else None]


def town(chapter):
    """The far roofs, whose two ends meet."""
    chance = random.Random(chapter.title)
    return [rect(x, HORIZON - height, 97, height, mix(chapter.sky[1], NAVY, 0.2), ink=0)
            for x in range(-HALF_WIDTH, HALF_WIDTH, 96) for height in [chance.randint(110, 230)]]


def scenery(chapter, centre=0):
    return group([group(shapes, at=(x - centre, 0)) for x, shapes in chapter.scenery], at=(0, HORIZON), scale=ZOOM)


def roadway(chapter, half_width):
    """The ground, with the chapter's road along it. Its two ends meet."""
    chance, colour = random.Random(chapter.title), chapter.ground
    left, width = -half_width - 10, 2 * half_width + 20
    grit = [ellipse(chance.uniform(30 - half_width, half_width - 30), chance.uniform(10, HALF_HEIGHT),
                    chance.uniform(8, 26), 3, shade(colour), ink=0, opacity=0.3) for _ in range(half_width // 10)]
    road = mix(chapter.road, colour, 0.3)
    return [rect(left, HORIZON, width, HALF_HEIGHT + 20, linear(colour, shade(colour, 0.35)), ink=0),
            rect(left, 34, width, 240, linear(shade(road, 0.08), road), ink=5, stroke=shade(road, 0.25)), grit,
            rect(left, HORIZON - 2, width, 14, tint(colour), ink=3, stroke=shade(colour, 0.55))]


def outdoors(name, chapter, centre, near):
    """Clouds drift between the sky and the scenery, which stands in `near`."""
    # A twin for the bands has the clouds of its background.
    effect, chance = Effect(name, DRIFT_SECONDS), random.Random(name.removesuffix(BAND))
    effect.layer(Drawing.within(-HALF_WIDTH, -HALF_HEIGHT, HALF_WIDTH, 0, sky(chapter), town(chapter)))
    puff = Drawing.centred(230, 130, cloud(0, 0, 1))
    for x in (-520, -90, 380):
        size = chance.uniform(0.6, 1)
        drift = effect.layer(puff, (x + chance.uniform(-80, 80), chance.uniform(-300, -250)), scaleX=size, scaleY=size)
        drift.fade(0, 0.9 if chapter.sky is DAY else 0.3)
        drift.move(0, x=0).move(DRIFT_SECONDS / 2, x=chance.uniform(70, 140)).move(DRIFT_SECONDS, x=0)
    effect.layer(near)
    return effect


def scrolling(art, name, far, near):
    """The layout "ui/Field/<name>". `near` passes with the fighters; in that time each of `far` passes once, or stays.

    `far` holds (drawing, whether it moves), from back to front. All are centred, and as high as a still background.
    """
    frames = round(near.width / SCROLL_SPEED * 60)
    layers = []
    for index, (drawing, moves) in enumerate([*far, (near, True)]):
        picture = f"Img/field/{name}_{index}.png"
        art.picture(picture, drawing)
        # The copies overlap by a pixel, which hides the seam.
        stride = drawing.width - 1
        copies = "".join(f'<sprite src="{picture}" pos="{copy * stride} {LIFT}"/>' for copy in range(1 + moves))
        keys = f'<key frame="0" move="0 0"/><key frame="{frames}" move="{-stride} 0" ease="linear"/>'
        layers.append(f'<node offscreen="true">{copies}{keys if moves else ""}</node>')
    art.file(f"ui/Field/{name}.xml", f'<layout origin="left">{"".join(layers)}</layout>'.encode())


def scrolling_field(art, name, far, near):
    """The field, and its twin for the bands when it has writing."""
    scrolling(art, name, far, near)
    if any(drawing.wordless() for drawing, _ in far) or near.wordless():
        scrolling(art, name + BAND, [(drawing.wordless() or drawing, moves) for drawing, moves in far],
                  near.wordless() or near)


def hallway():
    tiles = [line(f"M{x} {HORIZON}l-200 {HALF_HEIGHT + 10}", shade(LINO, 0.12), 3) for x in range(-720, 961, 120)]
    rows = [line(f"M-730 {y}h1460", shade(LINO, 0.12), 3) for y in (50, 125, 215, 320)]
    return canvas(group(rooms.hallway(), at=(0, HORIZON)), band(HORIZON, HALF_HEIGHT + 10, LINO, ink=4), tiles, rows)


def build(art):
    for name, (wall, floor) in ROOMS.items():
        still_background(art, name, canvas(ground(floor, name), group(wall(), at=(0, HORIZON))))
    still_background(art, "bg_roof", rooftop(ORANGE))
    scrolling_field(art, "hallway", [], hallway())

    for number, chapter in enumerate(CHAPTERS, 1):
        for view, centre in enumerate(VIEWS, 1):
            name, near = f"bg_chapter_{number}_{view}", canvas(scenery(chapter, centre), roadway(chapter, HALF_WIDTH))
            art.effect(outdoors(name, chapter, centre, near), loop=True)
            if plain := near.wordless():
                art.effect(outdoors(name + BAND, chapter, centre, plain), loop=True)
        length = round(MAP_WIDTH * ZOOM)
        road = Drawing.centred(length, 2 * HALF_HEIGHT, scenery(chapter), roadway(chapter, length // 2))
        scrolling_field(art, f"road_{number}", [(canvas(sky(chapter)), False), (canvas(town(chapter)), True)], road)
