"""The guild's club room, which stands behind its screens."""

from artkit.draw import (BLUE, GREEN, NAVY, PAPER, RED, SKY, WOOD, YELLOW, Drawing, group, line, mix, path, rect, shade)

from art.icons import glyphs as g

WIDTH, HEIGHT = 1280, 720
FLOOR = 590


def window(x):
    return [rect(x, 190, 220, 230, SKY, 6), line(f"M{x + 110} 190v230M{x} 305h220"), rect(x - 12, 416, 244, 16, WOOD, 4)]


def build(art):
    wall = [rect(0, 0, WIDTH, FLOOR, mix(PAPER, WOOD, 0.3), ink=0), rect(-8, 470, WIDTH + 16, FLOOR - 470, shade(WOOD))]
    floor = [rect(-8, FLOOR, WIDTH + 16, HEIGHT, WOOD),
             [line(f"M{x} {FLOOR}l{(x - WIDTH / 2) / 4} 130", shade(WOOD), 3) for x in range(0, WIDTH + 1, 80)]]
    bunting = [path(f"M{x} 100h64l-32 52z", (RED, YELLOW, BLUE, GREEN)[x // 80 % 4], ink=3) for x in range(8, WIDTH, 80)]
    banner = [path("M540 180h200v220l-100-44l-100 44z", YELLOW), group(g.crow(), at=(640, 266), scale=1.4)]
    trophies = [group(g.trophy(), at=(x, 432), scale=0.8) for x in (440, 840)]
    dusk = rect(0, 0, WIDTH, HEIGHT, NAVY, ink=0, opacity=0.55)
    art.picture("Img/ui/ui_guildpopup_bg.png", Drawing(WIDTH, HEIGHT, wall, floor, window(110), window(950),
                                                       line(f"M0 100H{WIDTH}"), bunting, banner, trophies, dusk))
