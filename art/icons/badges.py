"""Guild emblems, arena tiers and star signs."""

from artkit.draw import (BLUE, GREEN, INK, NAVY, ORANGE, PURPLE, RED, SKY, TEAL, WHITE, WOOD, YELLOW, Drawing, circle,
                         clip, group, line, path, rect, shade, star, text, tint)

from art.icons import glyphs as g
from art.icons.glyphs import icon

# An emblem is a shape, a pattern and a mark, drawn over one another. A pattern stays within a circle that every
# shape covers.
SHAPES = (group(g.shield(RED), scale=1.08), circle(0, 0, 45, BLUE), g.rosette(12, GREEN),
          rect(-41, -41, 82, 82, PURPLE, 14), path("M0-47L41-24V24L0 47L-41 24V-24Z", ORANGE),
          path("M-39-44H39V28L0 47L-39 28Z", TEAL))
PATTERN_RADIUS = 31
PATTERNS = ("M-50-50H50V50H-50Z", "M0-50H50V50H0Z", "M-50-50H0V50H50V0H-50Z", "M-50 30L30-50H50V-30L-30 50H-50Z",
            "M-25-50h10v100h-10ZM-5-50h10v100h-10ZM15-50h10v100h-10Z", "M-50 8L0-22L50 8V30L0 0L-50 30Z")
MARKS = (g.crow(), g.fist(), star(0, 2, 46, YELLOW), g.crown(), g.flame(), g.crossed_swords())

TIERS = {
    "bronze": (WOOD, g.fist()), "silver": (g.STEEL, g.fist()), "gold": (YELLOW, g.fist()),
    "platinum": (SKY, g.crossed_swords()), "master": (PURPLE, g.crossed_swords()), "grandmaster": (RED, g.crown()),
    "legend": (ORANGE, g.crow()),
}

ZODIAC = {
    "aries": "M0 32V-4Q-4-34-22-28Q-34-20-26-6M0-4Q4-34 22-28Q34-20 26-6",
    "taurus": "M-28-30Q-20-8 0-8Q20-8 28-30M0-8A20 20 0 1 0 0.1-8",
    "gemini": "M-28-30Q0-20 28-30M-28 30Q0 20 28 30M-12-25V25M12-25V25",
    "cancer": "M30-18Q0-34-22-20A10 10 0 1 0-21-20M-30 18Q0 34 22 20A10 10 0 1 0 21 20",
    "leo": "M-10 8A11 11 0 1 0-10 9Q-22-32 4-32Q28-28 12 8Q6 36 28 26",
    "virgo": "M-30-24V20M-30-12Q-14-36-12-10V20M-12-12Q4-36 6-10V14Q8 30 26 32M6-4Q34-16 28 8Q22 24 2 30",
    "libra": "M-30 24H30M-30 8H-10A17 19 0 1 1 10 8H30",
    "scorpio": "M-30-24V20M-30-12Q-14-36-12-10V20M-12-12Q4-36 6-10V12Q8 26 32 20M24 12L32 20L26 30",
    "sagittarius": "M-26 26L26-26M2-26H26V-2M-20-4L4 20",
    "capricorn": "M-30-24L-16 12L-4-26Q4 30 20 22Q34 12 22 2Q8-2 4 18Q0 32-12 30",
    "aquarius": "M-32-6l13-12l9 12l13-12l9 12l13-12l7 12M-32 20l13-12l9 12l13-12l9 12l13-12l7 12",
    "pisces": "M-26-30Q0 0-26 30M26-30Q0 0 26 30M-24 0H24",
}


def medal(colour, glyph):
    ribbons = [path("M-8 10L-32 42L-16 40L-10 48L8 16Z", NAVY), path("M8 10L32 42L16 40L10 48L-8 16Z", NAVY)]
    return [ribbons, group(g.rosette(14, colour), circle(0, 0, 29, shade(colour), ink=0), group(glyph, scale=0.55),
                           scale=0.88, at=(0, -7))]


def name_plate(name, colour):
    return Drawing.centred(170, 40, rect(-82, -17, 164, 34, tint(colour), 9, ink=3),
                           text(name.title(), 0, 0, 21, INK, ink=0))


def build(art):
    window = circle(0, 0, PATTERN_RADIUS, WHITE, ink=0)
    layers = {"shape": SHAPES, "pattern": [clip(window, g.flat(outline, WHITE, opacity=0.6)) for outline in PATTERNS],
              "mark": [group(mark, scale=0.56) for mark in MARKS]}
    frames = {f"emblem_{layer}_{number}": icon(96, part)
              for layer, parts in layers.items() for number, part in enumerate(parts, 1)}
    for name, (colour, glyph) in TIERS.items():
        frames[f"tier_{name}"] = icon(112, medal(colour, glyph))
        frames[f"tier_name_{name}"] = name_plate(name, colour)
    frames |= {f"tier_step_{step}": icon(40, circle(0, 0, 45, NAVY), g.lettering("I" * step, 56)) for step in (1, 2, 3)}
    frames |= {f"zodiac_{name}": icon(48, g.disc(NAVY, line(sign, YELLOW, 9))) for name, sign in ZODIAC.items()}
    art.sheet("Img/ui/icons_badges.plist", {f"{name}.png": drawing for name, drawing in frames.items()})
