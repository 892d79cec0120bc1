"""The gatehouse: its stone backdrop and the four alert icons of what is on its way."""

from artkit.draw import BLUE, ORANGE, PAPER, RED, WHITE, YELLOW, Drawing, circle, group, polygon, rect, shade, tint

from art.icons import glyphs as g
from art.icons.glyphs import disc, icon

STONE = "#8d8a80"


def gatehouse():
    """A stone wall with a gate and two watchtowers, dimmed so that the panels stand out."""
    shapes = [rect(-640, -316, 1280, 632, shade(STONE, 0.5), ink=0)]
    shapes += [rect(-640 + 80 * col + 40 * (row % 2), -316 + 48 * row, 76, 44, shade(STONE, 0.42 + 0.04 * (col % 3)), 3,
                    ink=0) for row in range(14) for col in range(17)]
    for x in (-520, 360):
        shapes.append(rect(x, -316, 160, 560, shade(STONE, 0.62), 6))
        shapes.append(polygon([(x - 10, 244), (x + 170, 244), (x + 80, 310)], shade(RED, 0.5)))
    shapes.append(rect(-120, -316, 240, 300, shade("#5a3b22", 0.7), 110))
    return Drawing.centred(1280, 632, *shapes)


def sword(colour):
    return group(rect(-4, -18, 8, 40, tint(colour, 0.5), 2), rect(-14, -20, 28, 6, colour, 2))


ALARMS = {
    "ui_icon_alarm_invade.png": (RED, lambda: sword(PAPER)),
    "ui_icon_alarm_resourcesinvade.png": (ORANGE, lambda: group(circle(0, 4, 14, YELLOW), sword(PAPER))),
    "ui_icon_alarm_groupinvade.png": (shade(RED, 0.8), lambda: group(sword(PAPER), group(sword(PAPER), at=(12, 0)))),
    "ui_icon_alarm_resourceshelp.png": (BLUE, lambda: group(circle(-8, -4, 12, YELLOW), circle(8, 6, 12, YELLOW))),
}


def alarm(colour, emblem):
    return Drawing.centred(72, 72, circle(0, 0, 32, colour), emblem())


def soldier_kind(kind):
    """A club's badge, as every other screen shows the attribute: the hand on its colour."""
    return icon(40, disc(g.ATTRIBUTE_COLOURS[kind], g.HANDS[kind](WHITE)))


def build(art):
    art.picture("Img/ui/lobbybg/ui_board_alarmbg_0.png", gatehouse())
    frames = {name: alarm(colour, emblem) for name, (colour, emblem) in ALARMS.items()}
    frames |= {f"ui_icon_attribute_{kind + 1}.png": soldier_kind(kind) for kind in range(len(g.HANDS))}
    art.sheet("Img/ui/icons_gatehouse.plist", frames)
