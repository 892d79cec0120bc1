"""The backdrops of the guild popup: the corridor's noticeboard for a player without a guild, and the club room.

They are as wide as a wide window, so that its sides show the room too; a 1280 window sees their middle.
"""

from artkit.draw import (BLUE, GREEN, ORANGE, PAPER, PURPLE, RED, SKY, TEAL, WHITE, WOOD, YELLOW, Drawing, circle, group,
                         line, polygon, rect, shade, star, tint, tube)

from art.icons import glyphs as g

WIDTH, HEIGHT = 1920, 640
LEFT, TOP = -WIDTH // 2, -HEIGHT // 2
COLOURS = (RED, BLUE, GREEN, YELLOW, PURPLE, ORANGE, TEAL)


def _dimmed(*shapes):
    """Low colours, so that the panels over it stand out."""
    return Drawing.centred(WIDTH, HEIGHT, *shapes, rect(LEFT, TOP, WIDTH, HEIGHT, "#1d223370", ink=0))


def _bunting(y, count, sag=24):
    """A string of small flags across the wall."""
    flags = []
    for index in range(count):
        x = LEFT + 20 + index * ((WIDTH - 40) / (count - 1))
        drop = sag * (1 - ((index - (count - 1) / 2) / ((count - 1) / 2)) ** 2)
        colour = shade(COLOURS[index % len(COLOURS)], 0.3)
        flags.append(polygon([(x - 20, y + drop), (x + 20, y + drop), (x, y + drop + 38)], colour, ink=2))
    return flags


def _lockers(top):
    """A row of lockers along the foot of the wall, each with its vents and handle."""
    lockers = []
    for index in range(WIDTH // 120):
        x = LEFT + index * 120
        colour = shade(tint(BLUE, 0.25), 0.45)
        vents = [rect(x + 30, top + 20 + 12 * vent, 60, 5, shade(BLUE, 0.3), 2, ink=0) for vent in range(3)]
        lockers.append(group(rect(x + 4, top + 4, 112, HEIGHT // 2 - top + 20, colour, 6), vents,
                             rect(x + 92, top + 80, 8, 30, shade(PAPER, 0.4), 3, ink=0)))
    return lockers


def noticeboard():
    """A corridor wall with a cork board of club posters under a string of flags."""
    shapes = [rect(LEFT, TOP, WIDTH, HEIGHT, shade(PAPER, 0.45), ink=0),
              rect(LEFT, 140, WIDTH, 12, shade(WOOD, 0.4), ink=0),
              rect(-560, -240, 1120, 360, shade(WOOD, 0.35), 12)]
    shapes += _lockers(152)
    for poster in range(10):
        x = -520 + (poster % 5) * 214
        y = -210 + (poster // 5) * 170
        colour = shade(COLOURS[(poster * 3) % len(COLOURS)], 0.35)
        shapes.append(group(rect(0, 0, 150, 130, shade(PAPER, 0.25), 4), rect(14, 14, 122, 56, colour, 4),
                            circle(75, 0, 8, shade(RED, 0.2)), at=(x, y), rotate=(poster % 3 - 1) * 3))
    shapes += _bunting(-300, 23)
    return _dimmed(*shapes)


def banner(x, colour):
    """A tall pennant hanging from a rod, with a round badge."""
    return group(rect(-70, 0, 140, 8, shade(WOOD, 0.3), 3),
                 polygon([(-60, 6), (60, 6), (60, 250), (0, 290), (-60, 250)], shade(colour, 0.35)),
                 circle(0, 110, 36, shade(tint(colour), 0.3)), at=(x, -290))


def club_room():
    """The guild's room: banners on the wall and a long table with chairs."""
    shapes = [rect(LEFT, TOP, WIDTH, HEIGHT, shade(BLUE, 0.6), ink=0),
              rect(LEFT, 120, WIDTH, 200, shade(WOOD, 0.55), ink=0)]
    shapes += [banner(x, COLOURS[index % len(COLOURS)]) for index, x in enumerate(range(-900, 960, 180))]
    shapes.append(rect(-520, 90, 1040, 60, shade(WOOD, 0.3), 10))
    for chair in range(8):
        shapes.append(rect(-470 + chair * 128, 150, 70, 110, shade(WOOD, 0.4), 8))
    return _dimmed(*shapes)


def _burst(colour):
    return star(0, 0, 49, tint(colour, 0.55), points=14, inner=0.76, ink=0)


def magnifier():
    return [tube("M12 12L34 34", WOOD, 10), circle(-8, -8, 27, g.STEEL), circle(-8, -8, 19, tint(SKY, 0.4), ink=3),
            line("M-19-11A12 12 0 0 1-10-20", WHITE, 4)]


# The two ways in, drawn at the size that the entry page shows them.
ENTRY_CARDS = {
    "guild_entry_found.png": [_burst(YELLOW), group(g.shield(RED), scale=0.8), group(g.crown(), scale=0.42, at=(0, -2))],
    "guild_entry_join.png": [_burst(SKY), group(magnifier(), scale=0.9)],
}


def build(art):
    art.sheet("Img/ui/guild_entry.plist", {name: g.icon(176, *shapes) for name, shapes in ENTRY_CARDS.items()})
    art.picture("Img/ui/lobbybg/ui_board_guildpopupbg_0.png", noticeboard())
    art.picture("Img/ui/lobbybg/ui_board_guildpopupbg_1.png", club_room())
