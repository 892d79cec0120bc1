"""The city map of the world: a staggered map of 512 x 1024 tiles, laid out as streets, blocks, parks, a river and the sea.

Tiles are 256 x 128. The plan is drawn on the diamond axes p (to the lower right) and q (to the lower left), so that streets
run along the diamonds' edges. Layer "gl_0" is the ground, "buildings" the houses and trees that stand on it.
"""

import base64
import csv
import math
import random
import struct
import zlib

from artkit.draw import BLUE, GREEN, INK, PAPER, PINK, SKY, TEAL, WHITE, YELLOW, Drawing, circle, ellipse, group, line, \
    polygon, shade, tint

from .buildings import tree
from .iso import Block, face, point, shadow

COLUMNS, ROWS = 512, 1024
TILE_W, TILE_H = 256, 128
DECOR_H = 256
SPACING = 4
SHEET_COLUMNS = 4

GRASS = "#8fd476"
PARK = "#74c267"
PAVEMENT = "#e4dccb"
ASPHALT = "#5d6379"
WATER = "#5cb8e6"
SEA = "#3e93cf"
PLAZA = "#d9b48f"
SAND = "#efdca6"
CURB = "#c9bfa8"

# Ground tiles, by id from 1. Nothing may be built on the blocked ones ("tiletype" 1): the server places schools and
# sites by this, and the map offers no move there.
# A fort's forecourt looks like any square, and is kept clear so that nothing stands against the fort's walls.
GROUND = ["grass", "park", "pavement", "road_p", "road_q", "crossing", "water", "sea", "plaza", "bridge_p",
          "bridge_q", "sand", "grass_flowers", "grass_worn", "forecourt"]
BLOCKED = {"road_p", "road_q", "crossing", "water", "sea", "bridge_p", "bridge_q", "sand", "forecourt"}
DECOR = ["house_teal", "house_pink", "house_yellow", "shop_blue", "tower_paper", "house_paper", "trees", "tree",
         "fountain", "boat", "bushes", "flower_bed"]
FIRST_DECOR = len(GROUND) + 1

BLOCK = 12  # Streets every this many diamonds,
AVENUE = 48  # and two lanes wide every this many.
SHORE = 4  # Tiles of sea along each edge.


def diamond(colour, grow=1.5, **style):
    """The tile's ground, a little larger than the tile, so that neighbours meet without a seam."""
    w, h = TILE_W / 2 + grow, TILE_H / 2 + grow / 2
    return polygon([(0, -h), (w, 0), (0, h), (-w, 0)], colour, ink=0, **style)


# The diamond's corners, and the two edges that run along each axis.
TOP, RIGHT, BOTTOM, LEFT = (0, -TILE_H / 2), (TILE_W / 2, 0), (0, TILE_H / 2), (-TILE_W / 2, 0)
EDGES = {"p": ((TOP, RIGHT), (LEFT, BOTTOM)), "q": ((LEFT, TOP), (BOTTOM, RIGHT))}


def towards_middle(corner, share):
    return corner[0] * (1 - share), corner[1] * (1 - share)


def across(axis, share):
    """The line along the axis through the tile, a share of the way from its first edge to its second."""
    (a, b), (c, d) = EDGES[axis]
    return ((a[0] + (c[0] - a[0]) * share, a[1] + (c[1] - a[1]) * share),
            (b[0] + (d[0] - b[0]) * share, b[1] + (d[1] - b[1]) * share))


def stripe(axis, colour, width, share=0.5, dash=None):
    (x1, y1), (x2, y2) = across(axis, share)
    extra = {"stroke_dasharray": dash} if dash else {}
    return line(f"M{x1} {y1}L{x2} {y2}", colour, width, stroke_linecap="butt", **extra)


def band(axis, colour, first, last):
    """The part of the tile between two shares of the way across the axis."""
    (a1, a2), (b1, b2) = across(axis, first), across(axis, last)
    return polygon([a1, a2, b2, b1], colour, ink=0)


def speckles(colour, seed, count=6):
    rng = random.Random(seed)
    dots = []
    for _ in range(count):
        u, v = rng.uniform(-44, 44), rng.uniform(-44, 44)
        x, y = point(u, v)
        dots.append(ellipse(x, y, rng.uniform(5, 10), rng.uniform(2.5, 4), colour, ink=0, opacity=0.55))
    return dots


def road(axis):
    return [diamond(ASPHALT), band(axis, PAVEMENT, 0, 0.16), band(axis, PAVEMENT, 0.84, 1),
            stripe(axis, CURB, 4, 0.16), stripe(axis, CURB, 4, 0.84), stripe(axis, WHITE, 4, 0.5, "16 14")]


def bridge(axis):
    deck = shade(PAVEMENT, 0.12)
    return [diamond(WATER), band(axis, deck, 0.12, 0.88), stripe(axis, INK, 4, 0.12), stripe(axis, INK, 4, 0.88),
            stripe(axis, shade(deck, 0.2), 2, 0.5, "10 12")]


def ground_tile(name):
    if name == "grass":
        return [diamond(GRASS), speckles(tint(GRASS, 0.3), 1)]
    if name == "park":
        return [diamond(PARK), speckles(shade(PARK, 0.15), 2, 8), speckles(YELLOW, 3, 2)]
    if name == "pavement":
        return [diamond(PAVEMENT), [stripe(axis, shade(PAVEMENT, 0.07), 2, 0.5) for axis in ("p", "q")]]
    if name in ("road_p", "road_q"):
        return road(name[-1])
    if name == "crossing":
        return [diamond(ASPHALT), polygon([towards_middle(corner, 0.55) for corner in (TOP, RIGHT, BOTTOM, LEFT)],
                                          shade(ASPHALT, 0.12), ink=0),
                [stripe(axis, WHITE, 3, share, "10 10") for axis in ("p", "q") for share in (0.2, 0.8)]]
    if name == "water":
        return [diamond(WATER), line("M-70 -6q18 -10 36 0t36 0", WHITE, 3, opacity=0.6),
                line("M10 22q18 -10 36 0t36 0", WHITE, 3, opacity=0.6)]
    if name == "sea":
        return [diamond(SEA), line("M-40 4q18 -10 36 0t36 0", tint(SEA, 0.4), 3)]
    if name in ("plaza", "forecourt"):
        tiles = [stripe(axis, shade(PLAZA, 0.12), 2, share) for axis in ("p", "q") for share in (0.25, 0.5, 0.75)]
        return [diamond(PLAZA), tiles]
    if name in ("bridge_p", "bridge_q"):
        return bridge(name[-1])
    if name == "grass_flowers":
        return [diamond(GRASS), speckles(tint(GRASS, 0.3), 5), speckles(WHITE, 6, 3), speckles(PINK, 7, 3)]
    if name == "grass_worn":
        return [diamond(GRASS), speckles(shade(GRASS, 0.12), 8, 7)]
    if name == "sand":
        return [diamond(SAND), speckles(shade(SAND, 0.15), 4)]
    raise ValueError(name)


def house(wall, roof, floors, wide=False):
    reach = 48 if wide else 38
    body = Block(-reach, -reach + 8, reach - 8, reach, 20 * floors)
    return [shadow(0, 10, 52), body.walls(wall), body.windows(SKY, 3 if wide else 2, 2, floors), body.roof(roof, 18)]


def decor_tile(name):
    if name == "house_teal":
        return house(PAPER, TEAL, 2)
    if name == "house_pink":
        return house(tint(PINK, 0.5), shade(PINK, 0.2), 1, wide=True)
    if name == "house_yellow":
        return house(tint(YELLOW, 0.4), "#d9663f", 2)
    if name == "shop_blue":
        shop = Block(-44, -36, 36, 40, 30)
        return [shadow(0, 10, 56), shop.walls(tint(BLUE, 0.55)), shop.patch("left", 0.1, 0.9, 4, 22, SKY, 2),
                shop.patch("left", 0.05, 0.95, 24, 30, "#e8483f", 2),
                face([(-44, -36, 30), (36, -36, 30), (36, 40, 30), (-44, 40, 30)], tint(GREY_ROOF, 0.2))]
    if name == "tower_paper":
        tower = Block(-30, -30, 26, 26, 96)
        return [shadow(0, 10, 46), tower.walls(PAPER, tint(BLUE, 0.3)), tower.windows(SKY, 2, 2, 5)]
    if name == "house_paper":
        return house(PAPER, BLUE, 3)
    if name == "trees":
        return [shadow(0, 8, 50), tree(-30, -10), tree(20, -20, 1.2), tree(-6, 30, 0.9), tree(36, 24, 0.8)]
    if name == "tree":
        return [shadow(0, 6, 26), tree(0, 0, 1.3)]
    if name == "fountain":
        return [ellipse(0, 0, 62, 30, shade(PLAZA, 0.2), ink=3), ellipse(0, -4, 48, 22, WATER, ink=3),
                line("M0 -4v-34", tint(WATER, 0.4), 8), circle(0, -42, 10, tint(WATER, 0.6), ink=2)]
    if name == "bushes":
        return [shadow(0, 8, 40)] + [circle(x, y, r, shade(GREEN, 0.1) if i % 2 else GREEN, ink=3)
                                     for i, (x, y, r) in enumerate(((-26, -4, 16), (4, -12, 19), (28, 2, 15),
                                                                    (-4, 8, 14)))]
    if name == "flower_bed":
        bed = ellipse(0, 0, 54, 24, "#8a5a3c", ink=3)
        blooms = [circle(x, y, 6, colour, ink=2) for (x, y), colour in zip(
            ((-30, -2), (-14, -8), (4, -4), (20, -9), (34, 0), (-20, 8), (0, 9), (18, 6)),
            (PINK, YELLOW, WHITE, PINK, YELLOW, WHITE, PINK, YELLOW))]
        return [bed, blooms]
    if name == "boat":
        hull = polygon([(-50, -6), (50, -6), (34, 18), (-36, 18)], "#e8483f", ink=3)
        return [ellipse(0, 22, 60, 12, shade(WATER, 0.2), ink=0, opacity=0.6), hull,
                polygon([(-4, -8), (-4, -70), (36, -12)], WHITE, ink=3)]
    raise ValueError(name)


GREY_ROOF = "#8a91a8"


def sheet(tiles, height):
    """The tiles side by side, each in a box of TILE_W x height with SPACING around it."""
    rows = math.ceil(len(tiles) / SHEET_COLUMNS)
    width = SHEET_COLUMNS * (TILE_W + SPACING) + SPACING
    total = rows * (height + SPACING) + SPACING
    shapes = []
    for index, shapes_of in enumerate(tiles):
        column, row = index % SHEET_COLUMNS, index // SHEET_COLUMNS
        # The ground's diamond sits at the bottom of the box, as the map draws it.
        x = SPACING + column * (TILE_W + SPACING) + TILE_W / 2
        y = SPACING + row * (height + SPACING) + height - TILE_H / 2
        clip_box = f'<clipPath id="t{index}"><rect x="{x - TILE_W / 2}" y="{y + TILE_H / 2 - height}" ' \
                   f'width="{TILE_W}" height="{height}"/></clipPath>'
        shapes.append(clip_box + f'<g clip-path="url(#t{index})">' + group(shapes_of, at=(x, y)) + "</g>")
    return Drawing(width, total, shapes)


# The plan


def axes(column, row):
    """The diamond coordinates of a tile: p to the lower right, q to the lower left."""
    return column + (row + 1) // 2, row // 2 - column


def river_q(p):
    return 60 * math.sin(p / 70) + 28 * math.sin(p / 23 + 1) - 30


def fort_grounds(root):
    """The boxes of tiles that the forts of the occupation table stand on, with room around them."""
    with open(root / "assets/jsondata/OccupationObjectTable.csv", encoding="utf-8") as table:
        rows = [row for row in csv.reader(table)][3:]
    boxes = []
    for row in rows:
        if len(row) < 8 or not row[4].strip().isdigit():
            continue
        start_x, start_y, end_x, end_y = (int(value) for value in row[4:8])
        boxes.append((start_x - 3, start_y - 6, end_x + 3, end_y + 6))
    return boxes


def plan(forts=(), seed=15):
    rng = random.Random(seed)
    block_kind = {}

    def kind_of_block(bp, bq):
        if (bp, bq) not in block_kind:
            roll = rng.random()
            block_kind[(bp, bq)] = "park" if roll < 0.12 else "plaza" if roll < 0.17 else "town"
        return block_kind[(bp, bq)]

    ground = bytearray(COLUMNS * ROWS)
    decor = bytearray(COLUMNS * ROWS)
    ids = {name: index + 1 for index, name in enumerate(GROUND)}
    decor_ids = {name: index + 1 for index, name in enumerate(DECOR)}
    for row in range(ROWS):
        for column in range(COLUMNS):
            place = row * COLUMNS + column
            # The server builds nothing on the four outermost tiles, which are the sea.
            edge = min(column, COLUMNS - 1 - column, row, ROWS - 1 - row)
            if edge < SHORE:
                ground[place] = ids["sea"]
                if rng.random() < 0.01:
                    decor[place] = decor_ids["boat"]
                continue
            if edge == SHORE:
                ground[place] = ids["sand"]
                continue
            p, q = axes(column, row)
            on_p = p % BLOCK == 0 or (p % AVENUE == 1)
            on_q = q % BLOCK == 0 or (q % AVENUE == 1)
            in_river = abs(q - river_q(p)) < 2.6
            if in_river:
                ground[place] = ids["bridge_q" if on_p and not on_q else "bridge_p" if on_q and not on_p else "water"]
                if ground[place] == ids["water"] and rng.random() < 0.02:
                    decor[place] = decor_ids["boat"]
                continue
            if on_p and on_q:
                ground[place] = ids["crossing"]
                continue
            if on_p:
                ground[place] = ids["road_q"]
                continue
            if on_q:
                ground[place] = ids["road_p"]
                continue
            bp, bq = p // BLOCK, q // BLOCK
            kind = kind_of_block(bp, bq)
            ring = min(p % BLOCK, BLOCK - p % BLOCK, q % BLOCK, BLOCK - q % BLOCK)
            if kind == "park":
                pond = (p % BLOCK - 6) ** 2 + (q % BLOCK - 6) ** 2 < 5
                ground[place] = ids["water" if pond else "park"]
                if not pond and rng.random() < 0.25:
                    decor[place] = decor_ids[rng.choice(["trees", "tree", "tree", "bushes", "flower_bed"])]
            elif kind == "plaza":
                ground[place] = ids["plaza"]
                if p % BLOCK == 6 and q % BLOCK == 6:
                    decor[place] = decor_ids["fountain"]
                elif ring == 1 and rng.random() < 0.3:
                    decor[place] = decor_ids["tree"]
            else:
                roll = rng.random()
                lawn = "grass" if roll < 0.7 else "grass_flowers" if roll < 0.85 else "grass_worn"
                ground[place] = ids["pavement" if ring <= 2 else lawn]
                roll = rng.random()
                if ring <= 2 and roll < (0.4 if ring == 2 else 0.2):
                    decor[place] = decor_ids[rng.choice(DECOR[:6])]
                elif ring > 2 and roll < 0.16:
                    decor[place] = decor_ids[rng.choice(["tree", "tree", "trees", "bushes", "flower_bed"])]
    for left, top, right, bottom in forts:
        for row in range(max(top, 0), min(bottom, ROWS - 1) + 1):
            for column in range(max(left, 0), min(right, COLUMNS - 1) + 1):
                place = row * COLUMNS + column
                ground[place] = ids["forecourt"]
                decor[place] = 0
    return ground, decor


def encode(tiles, first):
    """Base64 of the zlib-packed little-endian ids, 0 for none."""
    packed = struct.pack(f"<{len(tiles)}I", *[tile + first - 1 if tile else 0 for tile in tiles])
    return base64.b64encode(zlib.compress(packed, 9)).decode()


def tileset(name, first, picture, count, height, properties):
    columns = SHEET_COLUMNS
    rows = math.ceil(count / columns)
    width = columns * (TILE_W + SPACING) + SPACING
    total = rows * (height + SPACING) + SPACING
    tiles = "".join(f'<tile id="{index}"><properties><property name="tiletype" type="int" value="{value}"/>'
                    f'</properties></tile>' for index, value in properties.items())
    return (f'<tileset firstgid="{first}" name="{name}" tilewidth="{TILE_W}" tileheight="{height}" '
            f'spacing="{SPACING}" margin="{SPACING}" tilecount="{count}" columns="{columns}">'
            f'<image source="{picture}" width="{width}" height="{total}"/>{tiles}</tileset>')


def layer(name, data):
    return (f'<layer name="{name}" width="{COLUMNS}" height="{ROWS}">'
            f'<data encoding="base64" compression="zlib">{data}</data></layer>')


def tmx(forts):
    ground, decor = plan(forts)
    blocked = {index: 1 for index, name in enumerate(GROUND) if name in BLOCKED}
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            f'<map version="1.10" orientation="staggered" renderorder="right-down" width="{COLUMNS}" height="{ROWS}" '
            f'tilewidth="{TILE_W}" tileheight="{TILE_H}" staggeraxis="y" staggerindex="odd">'
            + tileset("ground", 1, "city_ground.png", len(GROUND), TILE_H, blocked)
            + tileset("buildings", FIRST_DECOR, "city_buildings.png", len(DECOR), DECOR_H, {})
            + layer("gl_0", encode(ground, 1)) + layer("buildings", encode(decor, FIRST_DECOR)) + "</map>\n").encode()


def build(art):
    art.picture("Ready/citymap/city_ground.png", sheet([ground_tile(name) for name in GROUND], TILE_H))
    art.picture("Ready/citymap/city_buildings.png", sheet([decor_tile(name) for name in DECOR], DECOR_H))
    art.file("Ready/citymap/CityMap_1.tmx", tmx(fort_grounds(art.root)))
