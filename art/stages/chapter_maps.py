"""The ten chapter maps, and the file that stands the stages on them."""

import random
from typing import NamedTuple

from artkit.draw import (BLUE, GREEN, GREY, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD, YELLOW,
                         Drawing, ellipse, group, line, linear, mix, rect, shade, star, tint)
from artkit.effects import Effect

from art.battle.fields import BAND
from art.title.title import cloud

from . import landmarks as mark

# The map scrolls over 1920 units; the rest fills a wide screen. (0, 0) is its middle.
WIDTH, HEIGHT = 2400, 724
HORIZON = -10
# The stages zigzag from left to right. Here y is up, as in the game.
STAGES = [(-760 + 172 * index, -72 if index % 2 else -205) for index in range(10)]

ENEMIES = (20101, 20201, 20301, 20401, 20501, 20601)
LIEUTENANT_OFFSET = 5000
BOSSES = (30101, 30201, 30301) * 3 + (30401,)
STAGE_TYPES = ("gold", "red", "blue", "yellow", "char", "item", "red", "blue", "yellow", "boss")

DAY = (BLUE, SKY, tint(YELLOW, 0.7))
DUSK = (PURPLE, PINK, tint(ORANGE, 0.3))
SMOG = (shade(GREY), tint(WOOD, 0.4), tint(YELLOW, 0.5))
NIGHT = (shade(NAVY, 0.6), NAVY, PURPLE)
PLASTER, BRICK, SAND, PAVING, LAWN = "#f3dfb8", "#c9705a", "#e7c98f", "#c5c2c9", "#8ccb6b"


class Chapter(NamedTuple):
    title: str
    sky: tuple
    ground: str
    road: str
    scenery: list  # (x, shapes), from back to front


CHAPTERS = (
    Chapter("Corvane High", DAY, SAND, tint(SAND, 0.5), [
        (-450, mark.house(560, 3, PLASTER, RED)), (230, mark.house(560, 3, PLASTER, RED)),
        (-110, mark.tower(tint(PLASTER), RED, 190)), (830, [mark.house(320, 2, tint(TEAL, 0.6), NAVY), mark.sign("GYM", -150, RED)]),
        (-1000, mark.fence(420)), *((x, mark.tree(tint(PINK))) for x in (-1080, -830, 590, 1080)),
        *((x, mark.bush()) for x in (-620, -280, 70, 400))]),
    Chapter("Market Street", DAY, PAVING, tint(SAND), [
        *((x, mark.shop(name, tint(colour, 0.6), colour)) for x, name, colour in (
            (-1070, "BOOKS", GREEN), (-820, "BAKERY", ORANGE), (-570, "COMICS", BLUE), (-60, "ARCADE", PURPLE),
            (190, "NOODLES", RED), (820, "RECORDS", TEAL), (1070, "FLOWERS", PINK))),
        (-315, mark.stall("FRUIT", GREEN)), (510, mark.tower(BRICK, TEAL)), (380, mark.lamp()), (640, mark.lamp())]),
    Chapter("Riverside", DAY, LAWN, SAND, [
        (0, mark.water()), (560, mark.bridge()), (-420, mark.boat(RED)), (-20, mark.boat(YELLOW)),
        (-740, mark.house(220, 1, WOOD, TEAL)), *((x, mark.tree()) for x in (-1100, -930, 1040)),
        (-220, mark.fence(200, WOOD)), *((x, mark.bush()) for x in (-580, 130, 930))]),
    Chapter("Ballpark", DAY, LAWN, tint(BRICK, 0.3), [
        *((x, mark.floodlight()) for x in (-760, -420, 440, 780)), *((x, mark.stands(BLUE)) for x in (-1000, -470, 470, 1000)),
        (0, mark.scoreboard())]),
    Chapter("Central Station", DAY, PAVING, tint(YELLOW, 0.55), [
        (-520, [mark.house(700, 3, BRICK, NAVY), mark.sign("CENTRAL STATION", -150, NAVY, 26)]),
        (-950, mark.tower(tint(BRICK), NAVY)), (620, mark.house(420, 3, PLASTER, TEAL)),
        *((x, mark.carriage(GREEN)) for x in (270, 640, 1010)), (-40, mark.stall("NEWS", BLUE)), (-1120, mark.lamp())]),
    Chapter("Sunset Park", DUSK, mix(LAWN, ORANGE, 0.25), tint(SAND), [
        *((x, mark.tree(colour)) for x, colour in ((-1100, ORANGE), (-900, RED), (-720, GREEN), (-180, ORANGE),
                                                   (20, GREEN), (620, RED), (820, ORANGE), (1060, GREEN))),
        (-450, mark.pavilion(TEAL)), (320, mark.fountain()), *((x, mark.bush()) for x in (-810, -80, 720, 940)),
        (140, mark.lamp()), (500, mark.lamp())]),
    Chapter("The Docks", DAY, tint(GREY, 0.2), tint(WOOD, 0.3), [
        (0, mark.water(TEAL)), (330, mark.boat(BLUE)), (-460, mark.crane()), (-1020, mark.works(tint(BLUE))),
        (-680, mark.stall("FISH", BLUE)), (-130, mark.containers(RED, BLUE, GREEN)), (760, mark.lighthouse()),
        (1040, mark.containers(ORANGE, TEAL, RED))]),
    Chapter("Old Factory", SMOG, mix(GREY, WOOD, 0.4), PAVING, [
        *((x, mark.chimney(BRICK)) for x in (-760, -420, 520, 800)),
        *((x, mark.works(wall)) for x, wall in ((-600, BRICK), (120, mix(TEAL, GREY, 0.6)), (660, BRICK))),
        (-230, mark.containers(WOOD, GREY, ORANGE)), (-1020, mark.fence(400, GREY)), (1050, mark.fence(320, GREY))]),
    Chapter("Night Festival", NIGHT, mix(NAVY, GREY, 0.45), mix(SAND, PURPLE, 0.3), [
        *((x, mark.tree(shade(TEAL, 0.5))) for x in (-1100, -640, -180, 360, 900, 1100)),
        *((x, mark.stall(name, colour)) for x, name, colour in (
            (-900, "SWEETS", PINK), (-660, "MASKS", RED), (-420, "GOLDFISH", BLUE), (-60, "GRILL", ORANGE),
            (200, "GHOSTS", PURPLE))), (640, mark.pavilion(NAVY, RED)), (0, mark.lanterns())]),
    Chapter("Regent Academy", DUSK, mix(PAPER, PURPLE, 0.25), tint(RED, 0.1), [
        *((x, mark.house(480, 3, PAPER, PURPLE, mark.LAMPLIGHT)) for x in (-420, 420)), (0, mark.colonnade(WHITE, YELLOW)),
        *((x, mark.tower(PAPER, YELLOW)) for x in (-720, 720)), *((x, mark.fence(420, YELLOW)) for x in (-1000, 1000)),
        *((x, mark.bush(shade(GREEN))) for x in (-540, -300, 300, 540))]),
)


def backdrop(chapter, chance):
    left, top = -WIDTH / 2, -HEIGHT / 2
    stars = [star(chance.uniform(left, -left), chance.uniform(top, -150), chance.uniform(3, 7), PAPER, points=4, ink=0)
             for _ in range(80 if chapter.sky is NIGHT else 0)]
    town = [rect(x, HORIZON - height, 84, height, mix(chapter.sky[1], NAVY, 0.2), ink=0)
            for x in range(-1220, 1220, 80) for height in [chance.randint(100, 210)]]
    return [rect(left, top, WIDTH, HORIZON - top, linear(*chapter.sky), ink=0), stars, town]


def ground(chapter, chance):
    colour = chapter.ground
    specks = [ellipse(chance.uniform(-1200, 1200), chance.uniform(20, 360), chance.uniform(8, 26), 3, shade(colour),
                      ink=0, opacity=0.35) for _ in range(130)]
    stops = [(-1300, 150), *((x, -y) for x, y in STAGES)]
    road = f"M{stops[0][0]} {stops[0][1]}" + "".join(f"C{x0 + 80} {y0} {x1 - 80} {y1} {x1} {y1}"
                                                     for (x0, y0), (x1, y1) in zip(stops, stops[1:]))
    pads = [[ellipse(x, y + 5, 62, 23, shade(chapter.road, 0.45), ink=0),
             ellipse(x, y, 62, 23, PAPER, **mark.edge(chapter.road))] for x, y in stops[1:]]
    return [rect(-WIDTH / 2, HORIZON, WIDTH, HEIGHT, linear(colour, shade(colour, 0.5)), ink=0), specks,
            mark.block(-WIDTH / 2 - 5, HORIZON - 2, WIDTH + 10, 14, tint(colour)),
            line(road, shade(chapter.road, 0.3), 54), line(road, chapter.road, 46),
            line(road, WHITE, 4, stroke_dasharray="10 16", opacity=0.8), pads]


def chapter_map(number, chapter, wordless=False):
    """The picture, with clouds that drift over it; or its twin without writing, for the bands, None when it has none."""
    chance, seconds = random.Random(number), 24
    picture = Drawing.centred(WIDTH, HEIGHT, backdrop(chapter, chance),
                              [group(shapes, at=(x, HORIZON)) for x, shapes in chapter.scenery], ground(chapter, chance))
    if wordless and not (picture := picture.wordless()):
        return None
    effect = Effect(f"stage_map_{number}{BAND if wordless else ''}", seconds)
    effect.layer(picture)
    puff = Drawing.centred(230, 130, cloud(0, 0, 1))
    for x in range(-1000, 1200, 400):
        size = chance.uniform(0.5, 0.8)
        drift = effect.layer(puff, (x, chance.uniform(-335, -300)), scaleX=size, scaleY=size)
        drift.fade(0, 0.9 if chapter.sky is DAY else 0.3)
        drift.move(0, x=0).move(seconds / 2, x=chance.uniform(50, 110)).move(seconds, x=0)
    return effect


def stage_entries(chapter):
    """[character, x, y, scale x, scale y, effect, type]; the rivals face left."""
    for index, ((x, y), kind) in enumerate(zip(STAGES, STAGE_TYPES)):
        rival, scale, prop = ENEMIES[(index + chapter) % len(ENEMIES)], 0.6, "stage_prop_radio" * (index % 5 == 2)
        if index % 5 == 4:
            rival, scale, prop = BOSSES[chapter] if kind == "boss" else rival + LIEUTENANT_OFFSET, 0.68, "stage_prop_flag"
        yield [rival, x, y, -scale, scale, prop, kind]


def build(art):
    maps = [chapter_map(number, chapter) for number, chapter in enumerate(CHAPTERS, 1)]
    twins = [chapter_map(number, chapter, wordless=True) for number, chapter in enumerate(CHAPTERS, 1)]
    for effect in maps + [twin for twin in twins if twin]:
        art.effect(effect, loop=True)
    stages = {f"Chapter_{index + 1}": list(stage_entries(index)) for index in range(len(CHAPTERS))}
    titles = [f"{number}. {chapter.title}" for number, chapter in enumerate(CHAPTERS, 1)]
    art.json("jsondata/UIDATA/StageSelect.json", {
        "MoveMaxTime": 0.6, "StageChatScale": 0.6, "LobbyScale": 0.6, "AddScale": 0.12, "DontMoveHigh": -30,
        "DontMoveHighbottom": -250, "StageUIScaleValue": 0.5, "ChapterImageFile": [[effect.name] for effect in maps],
        "StagePosList": stages, "StagePosList_Hard": stages,
        "ChapterTitle": [titles, [f"{title} (Hard)" for title in titles]]})
