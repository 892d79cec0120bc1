"""The tutorial's corner of the city: a few blocks around the player's school, with streets, a canal and a park."""

from artkit.draw import (BLUE, GREEN, NAVY, ORANGE, PAPER, PINK, RED, SKY, TEAL, WHITE, YELLOW, Drawing, circle,
                         group, line, shade, tint)

from .buildings import ASPHALT, BRICK, LAWN, SAND, STONE, tree
from .iso import TILE, Block, face, plot

COLUMNS, ROWS = 16, 24
SIDE = 4 * TILE  # A tile's picture is as tall as it is wide, so that houses can stand up from the ground.
KERB = "#c9c3b4"
WATER = "#67b7e6"
PAVING = "#e6dcc4"

# Where the tutorial's things stand: they get open ground around them.
OPEN = {(6, 8), (4, 11), (8, 5), (9, 12), (7, 12), (3, 6), (8, 10), (5, 5), (10, 16)}


def ground(colour, *extra):
    return [plot(TILE, colour, ink=1.5), *extra]


def road(along_u, crossing=False):
    """Asphalt with kerbs, and a dashed middle line."""
    shapes = [plot(TILE, ASPHALT, ink=1.5)]
    for way in ((True, False) if crossing else (along_u,)):
        if way:
            shapes += [face([(-TILE, -TILE), (TILE, -TILE), (TILE, -TILE + 8), (-TILE, -TILE + 8)], KERB, ink=0),
                       face([(-TILE, TILE - 8), (TILE, TILE - 8), (TILE, TILE), (-TILE, TILE)], KERB, ink=0)]
        else:
            shapes += [face([(-TILE, -TILE), (-TILE + 8, -TILE), (-TILE + 8, TILE), (-TILE, TILE)], KERB, ink=0),
                       face([(TILE - 8, -TILE), (TILE, -TILE), (TILE, TILE), (TILE - 8, TILE)], KERB, ink=0)]
    if crossing:
        stripes = [face([(u, -20), (u + 6, -20), (u + 6, 20), (u, 20)], WHITE, ink=0) for u in range(-30, 30, 14)]
        return shapes + stripes
    dash = "M-48 -24L-24 -12M0 0L24 12" if along_u else "M48 -24L24 -12M0 0L-24 12"
    return shapes + [line(dash, YELLOW, 4)]


def house(colour, roof, floors, wide=False):
    body = Block(-50, -50, 44 if wide else 30, 30, 24 * floors)
    return [plot(TILE, PAVING, ink=1.5), body.walls(colour), body.windows(SKY, 3 if wide else 2, 2, floors),
            body.patch("left", 0.4, 0.6, 0, 18, NAVY), body.roof(roof, 18)]


def shop(colour, awning):
    body = Block(-48, -48, 40, 40, 50)
    return [plot(TILE, PAVING, ink=1.5), body.walls(colour, tint(colour, 0.5)),
            body.patch("left", 0.1, 0.9, 20, 30, awning), body.patch("right", 0.1, 0.9, 20, 30, shade(awning)),
            body.patch("left", 0.3, 0.7, 0, 18, SKY), body.windows(WHITE, 2, 2, 1)]


def tower(colour):
    body = Block(-40, -40, 36, 36, 150)
    return [plot(TILE, STONE, ink=1.5), body.walls(colour), body.windows(YELLOW, 3, 3, 6)]


def canal():
    return [plot(TILE, KERB, ink=1.5), plot(TILE - 10, WATER, ink=0),
            line("M-40 -4q10 -6 20 0t20 0M10 14q10 -6 20 0t20 0", tint(WATER, 0.6), 3)]


def park():
    return [plot(TILE, LAWN, ink=1.5), tree(-30, -10), tree(20, -30, 0.9), tree(10, 30, 1.1),
            circle(-8, 20, 6, PINK, ink=1.5), circle(28, 8, 5, YELLOW, ink=1.5)]


def plaza():
    return [plot(TILE, PAVING, ink=1.5), plot(TILE // 2, tint(SAND, 0.3), ink=1.5)]


TILES = [
    ground(LAWN),
    road(True),
    road(False),
    road(True, crossing=True),
    plaza(),
    canal(),
    park(),
    house(PAPER, RED, 2),
    house(tint(BLUE, 0.5), NAVY, 3, wide=True),
    house(BRICK, shade(BRICK, 0.4), 2, wide=True),
    shop(tint(ORANGE, 0.6), RED),
    shop(tint(TEAL, 0.5), GREEN),
    tower(STONE),
]
GRASS, ROAD_U, ROAD_V, CROSSING, PLAZA, CANAL, PARK = range(1, 8)
BUILDINGS = list(range(8, len(TILES) + 1))


def sheet():
    shapes = [group(tile, at=(index * SIDE + SIDE / 2, SIDE - TILE)) for index, tile in enumerate(TILES)]
    return Drawing(SIDE * len(TILES), SIDE, shapes)


def iso_of(column, row):
    """A tile's place along the two ground axes, in tiles."""
    x = column + 0.5 * (row % 2)
    return round(x + row / 2), round(row / 2 - x)


def tile_at(column, row):
    u, v = iso_of(column, row)
    near_open = any(abs(column - c) + abs(row - r) <= 1 for c, r in OPEN)
    if u % 6 == 0 and v % 6 == 0:
        return CROSSING
    if u % 6 == 0:
        return ROAD_V
    if v % 6 == 0:
        return ROAD_U
    if v in (-13, -14):
        return CANAL
    if near_open:
        return PLAZA if (u + v) % 3 == 0 else GRASS
    if (u // 6 + v // 6) % 4 == 1:
        return PARK
    return BUILDINGS[(u * 7 + v * 3 + column) % len(BUILDINGS)]


def tmx():
    rows = [",".join(str(tile_at(column, row)) for column in range(COLUMNS)) for row in range(ROWS)]
    data = ",\n".join(rows)
    return (f'<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<map orientation="staggered" staggeraxis="y" staggerindex="odd" width="{COLUMNS}" height="{ROWS}" '
            f'tilewidth="{SIDE}" tileheight="{2 * TILE}">\n'
            f' <tileset firstgid="1" name="tuto" tilewidth="{SIDE}" tileheight="{SIDE}">\n'
            f'  <image source="tuto_tiles.png" width="{SIDE * len(TILES)}" height="{SIDE}"/>\n'
            f' </tileset>\n'
            f' <layer name="gl_0" width="{COLUMNS}" height="{ROWS}">\n'
            f'  <data encoding="csv">\n{data}\n</data>\n'
            f' </layer>\n'
            f'</map>\n')


def build(art):
    art.picture("Ready/citymap/tuto_tiles.png", sheet())
    art.file("Ready/citymap/TutoMap.tmx", tmx())
