"""The whole city in one picture: as a street map, as a chart of its coordinates, and as the minimap."""

import random

from artkit.draw import (BLUE, CHALKBOARD, GREEN, INK, ORANGE, PAPER, SKY, YELLOW, Drawing, circle, group, line,
                         mix, rect, text, tint)

from art.icons import glyphs as g

WIDTH, HEIGHT = 1280, 720
COLUMNS, ROWS = 512, 1024
BLOCK = (80, 60)
# Below the northern forts and their names: a wide window shows the map larger, with its top under the bar.
X_LABELS = 292
GROUND = "#e9dfc4"
ROOFS = ("#d9c7a0", "#e0b9a0", "#c9c9d6", "#d8cfae")
RIVER = "M-20 250C180 220 260 420 470 440S760 560 860 420S1120 300 1300 380"


def streets():
    """Blocks of houses and parks, the river, and the avenues that join the forts."""
    chance = random.Random(12)
    shapes = [rect(0, 0, WIDTH, HEIGHT, PAPER, ink=0)]
    for x in range(0, WIDTH, BLOCK[0]):
        for y in range(0, HEIGHT, BLOCK[1]):
            park = chance.random() < 0.16
            shapes.append(rect(x + 4, y + 4, BLOCK[0] - 8, BLOCK[1] - 8, tint(GREEN, 0.5) if park else GROUND, 6, ink=0))
            for left, top in ((10, 9), (43, 9), (10, 32), (43, 32)):
                if park:
                    shapes.append(circle(x + left + chance.uniform(6, 20), y + top + 9, 7, tint(GREEN, 0.15), ink=0))
                elif chance.random() < 0.8:
                    shapes.append(rect(x + left, y + top, chance.uniform(18, 27), 19, chance.choice(ROOFS), 2, ink=0))
    avenues = f"M320 180H960V540H320ZM0 360H{WIDTH}M640 0V{HEIGHT}"
    return [shapes, line(RIVER, tint(BLUE), 40), line(RIVER, SKY, 32), line(avenues, mix(INK, PAPER, 0.55), 14),
            line(avenues, tint(YELLOW, 0.5), 9)]


def chart():
    """A grid on the blackboard, with the coordinates of its lines."""
    divisions = 8
    chalk = mix(CHALKBOARD, PAPER, 0.3)
    shapes = [rect(0, 0, WIDTH, HEIGHT, CHALKBOARD, ink=0), line(RIVER, mix(CHALKBOARD, SKY, 0.18), 32)]
    for step in range(1, divisions):
        x, y = WIDTH * step // divisions, HEIGHT * step // divisions
        shapes += [line(f"M{x} 0V{HEIGHT}M0 {y}H{WIDTH}", chalk, 2, stroke_dasharray="8 8"),
                   text(f"X {COLUMNS * step // divisions}", x + 8, X_LABELS, 18, YELLOW, ink=0, anchor="start"),
                   text(f"Y {ROWS * step // divisions}", 12, y + 18, 18, PAPER, ink=0, anchor="start")]
    return shapes


def marker(colour, leads):
    crown = group(g.crown(), scale=0.5, at=(0, -48)) if leads else None
    return Drawing.centred(100, 140, group(g.pin(colour), at=(0, -8)), crown, scale=0.42)


def minimap():
    forts = [circle(x, y, 26, ORANGE, ink=9) for x, y in ((320, 180), (960, 180), (320, 540), (960, 540), (640, 360))]
    dusk = rect(0, 0, WIDTH, HEIGHT, CHALKBOARD, ink=0, opacity=0.55)
    return Drawing(WIDTH, HEIGHT, streets(), dusk, forts, scale=0.225)


def build(art):
    art.picture("world_map.png", Drawing(WIDTH, HEIGHT, streets()))
    art.picture("world_map_graph.png", Drawing(WIDTH, HEIGHT, chart()))
    frames = {f"worldmap_icon_{'leader_' * leads}{who}.png": marker(colour, leads)
              for who, colour in (("me", GREEN), ("ally", BLUE)) for leads in (False, True)}
    art.sheet("Img/ui/city_map.plist", frames | {"hud_minimap.png": minimap()})
