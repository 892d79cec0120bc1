"""The places of the world map, each around the centre of its tile."""

from artkit.draw import (BLUE, GREEN, GREY, INK, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD, YELLOW,
                         circle, ellipse, group, line, path, polygon, shade, star, tint)

from art.icons import glyphs

from .iso import Block, face, pennant, plot, point, shadow

LAWN = "#8fd476"
SAND = "#ecd9a4"
SOIL = "#c9a06a"
ASPHALT = "#565c75"
BRICK = "#a8574a"
STONE = "#c9c6dd"
ROOFS = (TEAL, BLUE, PURPLE, YELLOW)  # By rarity.


def tree(u, v, size=1):
    crown = [line("M0 0v-16", INK, 8), line("M0 0v-16", WOOD, 3), circle(0, -26, 15, GREEN, ink=3),
             circle(-4, -31, 6, tint(GREEN), ink=0)]
    return group(crown, at=point(u, v), scale=size)


def clock_tower(tower, wall, roof, rise, radius):
    x, y = point(*tower.on_wall("left", 0.5, tower.top - tower.base - radius * 1.8))
    return [tower.walls(wall), ellipse(x, y, radius, radius * 1.15, WHITE, ink=2),
            line(f"M{x} {y - radius * 0.7}V{y}l{radius * 0.5} {radius * 0.3}", INK, 2), tower.roof(roof, rise)]


def school(rarity):
    """It grows with the rarity of its representative."""
    roof, floors = ROOFS[rarity], 2 + rarity // 2
    hall = Block(-52, -52, 34, -14, 22 * floors)
    tower = Block(-22, -22, 4, -4, 22 * floors + 34)
    return [plot(60, LAWN), face([(-20, -10), (40, -10), (52, 52), (-20, 52)], SAND, ink=0),
            hall.walls(PAPER), hall.windows(SKY, 6, 2, floors), hall.roof(roof, 20),
            clock_tower(tower, PAPER, roof, 26, 8), tower.patch("left", 0.22, 0.78, 0, 22, NAVY),
            pennant(*tower.summit(26), RED, 18) if rarity else None, tree(-44, 18), tree(-42, 44, 0.8)]


def citadel():
    """It covers three tiles each way."""
    hall, tower = Block(-150, -150, -10, -10, 110), Block(-104, -104, -48, -48, 100, base=110)
    shapes = [plot(184, STONE), plot(160, LAWN), face([(-20, -20), (170, -20), (170, 170), (-20, 170)], SAND, ink=0),
              turret(-160, -160), hall.walls(STONE, shade(STONE, 0.4)), hall.windows(YELLOW, 5, 5, 3),
              clock_tower(tower, STONE, PURPLE, 64, 18), pennant(*tower.summit(64), YELLOW, 34)]
    for wing in (Block(-10, -150, 130, -80, 70), Block(-150, -10, -80, 130, 70)):
        along_u = wing.u2 - wing.u > wing.v2 - wing.v
        shapes += [wing.walls(STONE), wing.windows(YELLOW, *((6, 2) if along_u else (2, 6)), 2), wing.roof(PURPLE, 36)]
    gate = Block(-34, -34, 6, 6, 76)
    shapes += [gate.walls(tint(STONE)), gate.patch("left", 0.2, 0.8, 0, 46, NAVY),
               gate.patch("right", 0.2, 0.8, 0, 46, shade(NAVY)), gate.roof(PURPLE, 34), turret(160, -150),
               turret(-150, 160)]
    for rampart in (Block(160, -126, 176, 110, 22), Block(-126, 160, 110, 176, 22)):
        shapes.append(rampart.walls(STONE))
    return shapes + [turret(168, 124, 44, 14), turret(124, 168, 44, 14)]


def turret(u, v, height=104, half=24):
    body = Block(u - half, v - half, u + half, v + half, height)
    return [body.walls(STONE), body.windows(YELLOW, 1, 1, height // 44), body.roof(PURPLE, half * 1.9),
            pennant(*body.summit(half * 1.9), RED, half)]


def alley():
    """Two tenements with a dark gap between them."""
    shapes = [plot(60, ASPHALT), Block(-56, -56, -20, -20, 70).walls(shade(ASPHALT, 0.6))]
    for house, colour, floors in ((Block(-14, -56, 50, -18, 104), BRICK, 4), (Block(-56, -8, -20, 52, 82), "#6f6890", 3)):
        shapes += [house.walls(colour, shade(GREY, 0.4)), house.windows(ORANGE, 2, 2, floors),
                   house.patch("left", 0, 1, 0, 24, shade(colour, 0.45))]
    shapes += [line("M10 -26l8 -10 4 16 9 -11 4 16 10 -10", PINK, 4), line("M-48 -72Q-20 -56 6 -96", INK, 2),
               Block(14, -12, 44, 6, 18).walls(GREEN), group(glyphs.skull(), at=(34, -128), scale=0.5)]
    return shapes


def crystal(x, y, size, colour, lean):
    return group(polygon([(-13, 0), (-17, -40), (0, -60), (17, -40), (13, 0)], colour, ink=3 / size),
                 polygon([(2, -2), (3, -54), (15, -39), (11, -2)], shade(colour), ink=0),
                 line("M-9 -14l-2 -24", WHITE, 3, opacity=0.8), at=(x, y), scale=size, rotate=lean)


def quarry(colour):
    cluster = ((-4, -8, 1.4, -4), (-38, 0, 0.95, -24), (32, 0, 1.05, 20), (-14, 16, 0.65, -12), (16, 18, 0.55, 16))
    return [plot(52, SOIL), ellipse(0, 4, 62, 26, shade(SOIL), ink=0),
            [crystal(x, y, size, colour, lean) for x, y, size, lean in cluster],
            ellipse(-58, 10, 12, 8, GREY, ink=3), ellipse(52, 14, 10, 7, GREY, ink=3)]


def coin_heap():
    def stack(x, y, count):
        return [[ellipse(x, y - 8 * index + 4, 18, 9, ORANGE, ink=2.5), ellipse(x, y - 8 * index, 18, 9, YELLOW, ink=2.5)]
                for index in range(count)]

    return [plot(52, SOIL), shadow(0, 6, 66), group(glyphs.sack(glyphs.coin()), at=(-4, -42), scale=1.05),
            stack(46, -2, 5), stack(-48, 2, 3), stack(20, 20, 2), stack(-18, 22, 1)]


def turf():
    """The chalk ring that a troublemaker has claimed."""
    return [ellipse(0, 0, 58, 25, ASPHALT, ink=3), ellipse(0, 0, 47, 18, "none", stroke=WHITE, ink=3,
                                                          stroke_dasharray="9 8")]


def boss_ring():
    flames = "M-92 0Q-112 -60 -80 -96Q-78 -66 -62 -62Q-74 -130 -30 -172Q-30 -136 -12 -130Q-8 -176 26 -204Q22 -150 48 -128" \
             "Q58 -140 58 -160Q92 -112 74 -64Q88 -70 94 -90Q114 -44 92 0Z"
    return [group(star(0, 0, 128, "#8f1f33", points=14, inner=0.78, ink=5), circle(0, 0, 84, RED, ink=0), scale=(1, 0.46)),
            path(flames, RED, ink=3, opacity=0.9), group(path(flames, ORANGE, ink=0), scale=0.78)]
