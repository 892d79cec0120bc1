"""The pictures of the UI theme (assets/ui/theme.xml): panels, buttons, controls and their glyphs.

Most are stretched as nine-slices, so all their detail lies within the `slice` margins that the theme gives them.
"""

from artkit.draw import (BLUE, CHALKBOARD, GREEN, INK, NAVY, ORANGE, PAPER, PURPLE, RED, SKY, WHITE, WOOD, YELLOW,
                         Drawing, circle, clip, line, linear, mix, path, polar, polygon, radial, rect, shade, star,
                         tint, tube)

EDGE = 3
CREAM = "#fffcf3"
SAND = "#e7dcc0"
SLATE = "#b4b7c2"
DENIM = "#4a63ad"

BUTTON_COLOURS = {"yellow": YELLOW, "blue": BLUE, "red": RED, "green": GREEN, "purple": PURPLE, "navy": DENIM,
                  "paper": CREAM}
BAR_COLOURS = {"yellow": YELLOW, "blue": BLUE, "red": RED, "green": GREEN, "purple": PURPLE, "white": WHITE}

GLYPHS = {
    "close": "M-8 -8L8 8M8 -8L-8 8",
    "plus": "M-9 0H9M0 -9V9",
    "minus": "M-9 0H9",
    "left": "M4 -9L-5 0L4 9",
    "right": "M-4 -9L5 0L-4 9",
    "up": "M-9 4L0 -5L9 4",
    "down": "M-9 -4L0 5L9 -4",
    "back": "M-1 -9L-10 0L-1 9M-9 0H10",
    "check": "M-9 0L-3 7L9 -7",
    "help": "M-5 -5C-5 -12 6 -12 6 -5C6 -1 0 -2 0 2M0 10V10.1",
    "info": "M0 -9V-9.1M0 0V10",
    "menu": "M-9 -9H9M-9 0H9M-9 9H9",
    "search": "M-2 -9A7 7 0 1 0 -1.9 -9M4 4L9 9",
    "refresh": "M8 4A9 9 0 1 1 6 -6M9 -10V-3H2",
}


def deep(colour):
    """The side of a raised thing. Warm colours deepen towards orange, which keeps them from turning muddy."""
    return {YELLOW: mix(YELLOW, "#d9661a", 0.6), CREAM: "#d3c5a0"}.get(colour) or shade(colour, 0.38)


def plate(width, height, fill, radius, ink=EDGE, **style):
    """An inked rounded rectangle that just fills a canvas of that size."""
    return rect(ink / 2, ink / 2, width - ink, height - ink, fill, radius, ink=ink, **style)


def raised(width, height, radius, colour, pressed=False, glint=True):
    """A key with a visible side, which sinks when pressed. Every look has the same outline."""
    face = mix(colour, deep(colour), 0.35) if pressed else colour
    top, side = (7, 0) if pressed else (0, 9)
    inside = [rect(0, 0, width, height, deep(colour), ink=0),
              rect(0, top, width, height - side, face, radius, ink=0)]
    if not pressed:
        inside.append(rect(0, 0, width, 7, tint(colour, 0.4), ink=0))
    if glint and not pressed:
        inside.append(line("M8.5 14Q8.5 9.5 13 9.5", WHITE, 2.5, opacity=0.85))
    return Drawing(width, height, clip(plate(width, height, WHITE, radius), inside),
                   plate(width, height, "none", radius))


def disc(colour, pressed=False):
    face = mix(colour, deep(colour), 0.35) if pressed else colour
    inside = [circle(0, 0, 32, deep(colour), ink=0), circle(0, 6 if pressed else -7, 30, face, ink=0)]
    glint = None if pressed else line("M-22 -9A24 24 0 0 1 -10 -22", WHITE, 3.5, opacity=0.8)
    return Drawing.centred(64, 64, clip(circle(0, 0, 30, WHITE), inside), glint, circle(0, 0, 29.5, "none"))


def tab(colour, edge):
    outline = "M1.5 46.5V15Q1.5 1.5 15 1.5H33Q46.5 1.5 46.5 15V46.5Z"
    inside = [rect(0, 0, 48, 48, colour, ink=0), rect(0, 0, 48, 8, edge, ink=0)]
    return Drawing(48, 48, clip(path(outline, WHITE), inside), line(outline, INK, EDGE))


def card(fill, side):
    inside = [rect(0, 0, 48, 48, side, ink=0), rect(0, 0, 48, 41, fill, 11, ink=0)]
    return Drawing(48, 48, clip(plate(48, 48, WHITE, 11), inside), plate(48, 48, "none", 11))


def hollow(size, radius, fill, shadow, edge=INK, ink=EDGE):
    """A recess, shaded under its upper rim."""
    inside = [rect(0, 0, size, size, shadow, ink=0), rect(0, ink + 3, size, size, fill, radius, ink=0)]
    return Drawing(size, size, clip(plate(size, size, WHITE, radius, ink), inside),
                   plate(size, size, "none", radius, ink, stroke=edge))


def window():
    corners = [circle(x, y, 1.6, SAND, ink=0) for x in range(62, 90, 7) for y in range(58, 86, 7) if x + y > 140]
    return Drawing(96, 96, rect(2, 8, 92, 88, INK, 20, ink=0, opacity=0.4),
                   rect(2, 2, 92, 87, PAPER, 18, ink=0), clip(rect(4, 4, 88, 83, WHITE, 16), corners),
                   rect(2, 2, 92, 87, "none", 18))


def header():
    outline = "M2 62V20Q2 2 20 2H108Q126 2 126 20V62Z"
    dots = [circle(x + (y // 8 % 2) * 4, y, 3.2 - x / 18, DENIM, ink=0) for x in range(4, 48, 8) for y in range(4, 60, 8)]
    inside = [rect(0, 0, 128, 64, NAVY, ink=0), dots, rect(0, 55, 128, 9, YELLOW, ink=0)]
    return Drawing(128, 64, clip(path(outline, WHITE), inside), line(outline))


def chalkboard():
    nails = [circle(x, y, 1.6, INK, ink=0) for x in (8.5, 55.5) for y in (8.5, 55.5)]
    return Drawing(64, 64, plate(64, 64, WOOD, 10), line("M12 5H52", tint(WOOD), 2),
                   rect(10.5, 10.5, 43, 43, CHALKBOARD, 4, ink=2.5), nails)


def ribbon(colour):
    tails = [polygon([(x, 14), (x + way * 36, 14), (x + way * 36, 54), (x, 54), (x + way * 12, 34)], deep(colour), ink=EDGE)
             for x, way in ((2, 1), (126, -1))]
    return Drawing(128, 56, tails, rect(22, 2, 84, 44, colour, 5, ink=EDGE), line("M29 8H99", tint(colour), 3))


def bubble(colour):
    outline = "M24 1.5H48Q62.5 1.5 62.5 16V32Q62.5 46.5 48 46.5H24Q9.5 46.5 9.5 32V24L2 12H10Q12 1.5 24 1.5Z"
    return Drawing(64, 48, path(outline, colour, ink=EDGE))


def bubble_body(colour):
    """A chat line's bubble without its tail, which the chat's layouts set beside it, so that it stands outside the size
    that the game gives the body."""
    return Drawing(48, 48, rect(1.5, 1.5, 45, 45, colour, 14.5, ink=EDGE))


def bubble_tail(colour, left=True):
    """The tail of a chat bubble, pointing left (another player's) or right (the player's own). The six pixels on its
    flat side lie over the body's edge and cover its outline there."""
    tip, root, outline = (1.5, 14, 9.5) if left else (12.5, 0, 4.5)
    edges = f"M{outline} 6.9L{tip} 12L{outline} 17.1"
    return Drawing(14, 24, polygon([(root, 4), (tip, 12), (root, 20)], colour, ink=0), line(edges, width=EDGE))


def selection():
    return Drawing(48, 48, rect(5, 5, 38, 38, "none", 11, ink=9), rect(5, 5, 38, 38, "none", 11, ink=5, stroke=YELLOW))


def bar(colour):
    inside = [rect(0, 0, 24, 16, colour, ink=0), rect(0, 12, 24, 4, deep(colour), ink=0, opacity=0.55),
              line("M5 4H19", WHITE, 2.5, opacity=0.55)]
    return Drawing(24, 16, clip(rect(0, 0, 24, 16, WHITE, 6), inside))


def backdrop():
    """A comic page's burst, behind screens that show no place."""
    rays = [polygon([(640, 400), polar(1100, angle, 640, 400), polar(1100, angle + 7.5, 640, 400)], WHITE, ink=0,
                    opacity=0.09) for angle in range(0, 360, 15)]
    dots = [circle(x + (y // 20 % 2) * 10, y, (y - 440) / 42, NAVY, ink=0, opacity=0.22)
            for x in range(0, 1300, 20) for y in range(460, 740, 20)]
    return Drawing(1280, 720, rect(0, 0, 1280, 720, linear(mix(SKY, BLUE, 0.45), BLUE), ink=0), rays, dots)


def panels():
    return {
        "window": window(),
        "header": header(),
        "card": card(CREAM, SAND),
        "card_pressed": card(tint(YELLOW, 0.55), YELLOW),
        "card_disabled": card("#dcdad3", SLATE),
        "inset": hollow(48, 11, SAND, "#d3c5a0", edge="#c4b48a", ink=2),
        "slot": hollow(48, 11, "#3a4672", "#2b3355"),
        "field": hollow(40, 9, WHITE, "#dfe2ea"),
        "chalkboard": chalkboard(),
        "navy": card(NAVY, shade(NAVY, 0.6)),
        "dark": Drawing(32, 32, rect(0, 0, 32, 32, "#141b3d", 12, ink=0, opacity=0.86)),
        "flat": Drawing(32, 32, rect(0, 0, 32, 32, WHITE, 10, ink=0)),
        "plate": Drawing(32, 32, plate(32, 32, WHITE, 10)),
        "tooltip": Drawing(48, 48, plate(48, 48, INK, 12), rect(4, 4, 40, 40, "none", 9, ink=2, stroke=PAPER)),
        "ribbon": ribbon(RED),
        "ribbon_navy": ribbon(DENIM),
        "bubble": bubble(WHITE),
        "bubble_body": bubble_body(WHITE),
        "bubble_tail": bubble_tail(WHITE),
        "bubble_tail_own": bubble_tail(WHITE, left=False),
        "selection": selection(),
        "rule": Drawing(12, 4, rect(0, 0.5, 12, 3, WHITE, 1.5, ink=0)),
        "glow": Drawing.centred(128, 128, circle(0, 0, 64, radial((WHITE, 1), (WHITE, 0.45), (WHITE, 0)), ink=0)),
        "burst": Drawing.centred(128, 128, star(0, 0, 61, YELLOW, points=14, inner=0.76),
                                 star(0, 0, 44, tint(YELLOW), points=14, inner=0.78, ink=0)),
    }


def buttons():
    pictures = {
        "button_disabled": raised(48, 44, 12, SLATE, glint=False),
        "round_disabled": disc(SLATE),
        "tab": tab(DENIM, tint(DENIM, 0.2)),
        "tab_pressed": tab(ORANGE, YELLOW),
        "tab_disabled": tab(SLATE, tint(SLATE)),
        "button_chosen": raised(48, 44, 12, ORANGE),
    }
    for name, colour in BUTTON_COLOURS.items():
        for suffix, pressed in (("", False), ("_pressed", True)):
            pictures[f"button_{name}{suffix}"] = raised(48, 44, 12, colour, pressed)
            pictures[f"round_{name}{suffix}"] = disc(colour, pressed)
    return pictures


def controls():
    pictures = {
        "checkbox": hollow(40, 9, WHITE, "#dfe2ea"),
        "checkbox_mark": Drawing.centred(48, 48, tube("M-10 -1L-2 8L16 -15", GREEN, 6, ink=EDGE)),
        "radio": hollow(40, 18.5, WHITE, "#dfe2ea"),
        "radio_mark": Drawing.centred(24, 24, circle(0, 0, 10, BLUE, ink=2.5), circle(-3, -3, 2.5, WHITE, ink=0)),
        "track": Drawing(32, 22, plate(32, 22, "#3a4160", 8)),
        "ball": Drawing.centred(40, 40, circle(0, 0, 18, deep(CREAM), ink=0), circle(0, -2, 15.5, CREAM, ink=0),
                                circle(0, 0, 18, "none", ink=EDGE), line("M-4 -6V4M4 -6V4", deep(CREAM), 3)),
        "badge": Drawing(28, 28, plate(28, 28, RED, 12.5), line("M7 11Q8 7 12 6.5", tint(RED, 0.6), 2)),
    }
    pictures.update({f"bar_{name}": bar(colour) for name, colour in BAR_COLOURS.items()})
    pictures.update({f"glyph_{name}": Drawing.centred(34, 34, tube(outline, WHITE, 4.5, ink=2.5))
                     for name, outline in GLYPHS.items()})
    return pictures


def build(art):
    frames = {**panels(), **buttons(), **controls()}
    art.sheet("Img/ui/theme.plist", {f"theme_{name}.png": drawing for name, drawing in frames.items()})
    art.picture("Img/ui/theme_backdrop.png", backdrop())
