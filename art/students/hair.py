"""Heads with their hair and hats, seen from three quarters, facing right. (0, 0) is the middle of the skull."""

from typing import NamedTuple

from artkit.draw import (INK, SKY, WHITE, YELLOW, cel, circle, clip, ellipse, group, line, mix, path, polar, shade,
                         star, tint, tube)

from .look import CLOTH_WHITE, FINE, LINE

SKULL = "M-42 -4C-42 -32 -22 -42 2 -42C28 -42 44 -28 44 -2C44 8 46 17 41 26C35 36 22 40 8 40C-20 40 -42 27 -42 -4Z"


def locks(start, *points, bend=0.14):
    """Path data that goes on from `start` through tips and roots of hair, each stretch slightly bowed."""
    data = ""
    for (x0, y0), (x1, y1) in zip((start, *points), points):
        data += f"Q{(x0 + x1) / 2 + (y1 - y0) * bend:.1f} {(y0 + y1) / 2 - (x1 - x0) * bend:.1f} {x1:.1f} {y1:.1f}"
    return data


def spikes(*lengths, root=49, sweep=-9):
    """A crown of spikes from the nape over to the forehead."""
    step = 205 / len(lengths)
    points = []
    for index, length in enumerate(lengths):
        angle = 152 + step * index
        points += [polar(root + length, angle + step / 2 + sweep, 1, -3), polar(root, angle + step, 1, -3)]
    return "M-36 24" + locks((-36, 24), *points)


# A crown runs from the nape over the top to the right temple; a fringe comes back from there to the sideburn.
ROUND = "M-37 25C-50 15 -53 -4 -50 -16C-46 -42 -22 -53 2 -53C32 -53 55 -34 48 3"
TIGHT = "M-38 20C-46 8 -47 -4 -45 -13C-42 -37 -22 -47 2 -47C25 -47 42 -36 45 -15"
QUIFF = ("M-37 24C-50 12 -52 -6 -49 -18C-46 -44 -26 -60 6 -66C36 -72 74 -72 78 -50C81 -30 60 -24 44 -20")
CREST = ("M-38 20C-46 8 -47 -4 -45 -13" + locks((-45, -13), (-62, -30), (-42, -32), (-52, -60), (-26, -47), (-26, -80),
                                                (-4, -53), (8, -84), (18, -51), (42, -72), (36, -40), (58, -42),
                                                (45, -15)))
FLAT = "M-38 20C-46 8 -47 -8 -45 -20L-41 -50Q0 -57 43 -52L45 -15"

JAGGED = locks((48, 0), (42, -16), (36, -2), (27, -21), (13, -1), (7, -22), (-9, -6), (-13, -21), (-22, -5), (-27, 15),
               bend=0.1)
STRAIGHT = "L44 -9Q33 -12 23 -12L21 -22L17 -12Q4 -13 -8 -11L-10 -20L-13 -10L-21 -8L-26 18"
SWEPT = "Q37 -8 30 -29Q24 -14 6 -7L9 -16Q-4 -6 -21 -4L-27 16"
PARTED = "Q44 -4 38 -9Q22 -14 14 -32Q8 -12 -12 -6L-11 -13Q-16 -6 -21 -3L-26 20"
HAIRLINE = "Q38 -27 24 -26L12 -22L2 -26L-15 -26Q-23 -17 -23 -6L-27 10"

BOB = "M-44 -24C-60 0 -60 28 -46 40Q-30 46 -16 38L30 38Q42 44 50 36C58 22 56 -4 46 -24Z"
LONG = ("M-46 -24C-60 4 -58 40 -66 78L-52 72L-46 90L-32 78L-20 90L0 76L24 82L32 70L44 76C52 46 56 6 46 -24Z")
CURLS = ("M-46 -24Q-66 -8 -56 10Q-74 26 -60 42Q-76 62 -56 72Q-52 92 -30 82L26 78Q50 84 50 62Q64 48 53 32Q64 16 53 2"
         "Q58 -14 46 -24Z")
MULLET = "M-44 -10" + locks((-44, -10), (-58, 30), (-48, 28), (-54, 54), (-36, 44), (-28, 58), (-6, 36),
                            bend=-0.1) + "Z"

# Tails hang from (0, 0).
PONYTAIL = "M4 2C-6 -22 -36 -18 -36 12C-36 30 -28 40 -38 58C-22 56 -16 46 -14 38L-8 46C0 32 -8 16 4 2Z"
LONG_TAIL = "M4 2C-6 -26 -38 -20 -38 16C-38 46 -28 66 -42 94C-26 90 -18 76 -16 66L-8 78C4 50 -10 20 4 2Z"
STUB = "M4 4C0 -18 -22 -22 -34 -8L-24 -6L-32 8L-20 5L-20 18C-10 14 -4 8 4 4Z"
PIGTAIL = "M4 0C-8 -16 -30 -6 -29 20C-28 38 -20 46 -24 62C-6 54 2 36 0 20Z"
BUN = "M6 -2C10 -26 -20 -32 -26 -12C-30 6 -8 14 6 -2Z"


class Style(NamedTuple):
    crown: str = ""
    fringe: str = ""
    back: str = ""  # Behind the body.
    tail: str = ""  # Swings; from the back of the head, or from both sides when `twin`.
    twin: bool = False


STYLES = {
    "bald": Style(),
    "buzz": Style(TIGHT, HAIRLINE),
    "crew": Style(FLAT, HAIRLINE),
    "slick": Style(ROUND + "L45 -15", HAIRLINE),
    "spiky": Style(spikes(13, 19, 24, 26, 24, 19, 12), JAGGED),
    "messy": Style(spikes(8, 12, 9, 14, 10, 15, 9, 11, 7, sweep=-14), JAGGED),
    "wild": Style(spikes(22, 30, 24, 32, 22, 30, 24, 20, sweep=0), JAGGED),
    "tuft": Style(ROUND.replace("2 -53C32", "-4 -53Q-12 -64 -6 -72Q2 -66 5 -58Q12 -72 24 -70Q16 -62 14 -52C36"),
                  JAGGED),
    "bowl": Style(ROUND, STRAIGHT),
    "fringe": Style(ROUND, JAGGED),
    "parting": Style(ROUND, SWEPT),
    "pompadour": Style(QUIFF, "Q20 -18 4 -27L-15 -26Q-23 -17 -22 -6L-24 18"),
    "mohawk": Style(CREST, HAIRLINE),
    "mullet": Style(spikes(5, 7, 8, 9, 9, 8, 6), JAGGED, back=MULLET),
    "bob": Style(ROUND, STRAIGHT, back=BOB),
    "long": Style(ROUND, STRAIGHT, back=LONG),
    "flowing": Style(ROUND, PARTED, back=LONG),
    "curls": Style(ROUND, SWEPT, back=CURLS),
    "ponytail": Style(ROUND, SWEPT, tail=PONYTAIL),
    "long_ponytail": Style(ROUND, PARTED, tail=LONG_TAIL),
    "short_ponytail": Style(ROUND, PARTED, tail=STUB),
    "twin_tails": Style(ROUND, JAGGED, tail=PIGTAIL, twin=True),
    "buns": Style(ROUND, PARTED, tail=BUN, twin=True),
    "bun": Style(ROUND, SWEPT, tail=BUN),
}


def headband(look):
    band = "M-50 -20Q0 -40 49 -27L50 -15Q0 -28 -51 -7Z"
    return [path("M-49 -14Q-64 -26 -74 -16Q-64 -8 -49 -12Q-66 -4 -66 10Q-52 4 -49 -12Z", look.accent, ink=LINE),
            cel(band, look.accent, depth=(0, 3), ink=LINE)]


def cap(look):
    dome = "M-52 -10C-54 -44 -26 -59 2 -59C30 -59 50 -44 49 -21Q0 -28 -52 -10Z"
    return [cel(dome, look.hat_colour, line("M-4 -59Q-20 -44 -20 -18", shade(look.hat_colour, 0.4), FINE),
                star(18, -40, 10, WHITE, ink=0), ink=LINE),
            cel("M2 -22Q30 -32 50 -27Q70 -24 74 -14Q40 -12 2 -22Z", shade(look.hat_colour, 0.15), depth=(0, 3),
                ink=LINE)]


def peaked_cap(look):
    return [cel("M-48 -24L-58 -46Q-10 -72 56 -58L46 -30Z", look.hat_colour, ink=LINE),
            path("M-49 -14L-49 -28Q0 -42 47 -36L48 -23Z", look.accent, ink=LINE),
            path("M-10 -20Q24 -30 48 -25Q62 -22 64 -14Q26 -10 -10 -20Z", "#2b3048", ink=LINE),
            star(20, -46, 9, YELLOW, ink=FINE)]


def beret(look):
    return [tube("M-8 -64L-11 -72", look.hat_colour, 3, ink=3),
            cel("M-56 -18C-76 -40 -40 -66 -2 -66C28 -66 48 -54 40 -40Q-10 -44 -56 -18Z", look.hat_colour, ink=LINE)]


def chef_hat(_):
    puff = "M-38 -40C-68 -52 -52 -88 -26 -78C-18 -100 18 -100 24 -80C54 -90 64 -54 38 -44Z"
    return [cel(puff, CLOTH_WHITE, ink=LINE),
            cel("M-45 -20L-42 -44Q0 -56 41 -48L44 -26Q0 -34 -45 -20Z", CLOTH_WHITE, ink=LINE)]


def nurse_cap(look):
    return [cel("M-18 -44L-22 -66Q8 -76 36 -64L30 -42Q6 -50 -18 -44Z", CLOTH_WHITE, ink=LINE),
            line("M8 -65V-54M2.5 -59.5H13.5", look.accent, 4)]


def goggles(_):
    lenses = [[circle(x, -35, radius, "#c9973f", ink=LINE), circle(x, -35, radius - 4.5, SKY, ink=FINE),
               line(f"M{x - 3} -36l3 -3", WHITE, 2)] for x, radius in ((29, 12), (2, 13.5))]
    return [tube("M-49 -18Q-26 -34 0 -35L44 -32", "#6b4630", 6, ink=3), lenses]


def hair_clip(look):
    return star(-26, -24, 10, look.accent, ink=FINE, inner=0.55)


HATS = {function.__name__: function
        for function in (headband, cap, peaked_cap, beret, chef_hat, nurse_cap, goggles, hair_clip)}


def head(look):
    """Skull, ear, the hair in front and the hat; everything but the face."""
    style, colour = STYLES[look.hair], look.hair_colour
    outline = f"{style.crown}{style.fringe}L-33 4Z"
    shadow = mix(look.skin, "#c2604f", 0.28)
    fringe_shadow = style.crown and group(path(outline, shadow, ink=0), at=(1, 5))
    shapes = [path(SKULL, shadow, ink=0),
              clip(path(SKULL, shadow, ink=0), group(path(SKULL, look.skin, ink=0), at=(4, -4)), fringe_shadow),
              line(SKULL, INK, LINE)]
    if style.crown:
        shine = line("M-33 -27Q-26 -37 -15 -40M-6 -42L3 -42M12 -41L20 -39", tint(colour, 0.38), 4.5)
        shapes.append(cel(outline, colour, shine, depth=(-5, 6), ink=LINE))
    else:
        shapes.append(line("M-22 -27Q-14 -34 -3 -35", tint(look.skin, 0.6), 5))
    shapes += [path("M-31 5C-44 -2 -48 21 -31 22", look.skin, ink=3), line("M-35 10Q-39 11 -36 16", shadow, FINE)]
    return shapes + [draw(look) for name, draw in HATS.items() if look.has(name)]


def back_hair(look):
    back = STYLES[look.hair].back
    return back and cel(back, shade(look.hair_colour, 0.14),
                        line("M-48 14Q-50 40 -50 58M-36 44L-36 66", shade(look.hair_colour, 0.4), FINE),
                        depth=(-4, 6), ink=LINE)


def tails(look):
    """(where it is tied, shapes) for each tail of hair."""
    style = STYLES[look.hair]
    if not style.tail:
        return []
    tail = [cel(style.tail, look.hair_colour, line("M-13 -8Q-21 -6 -23 2", tint(look.hair_colour, 0.38), 4),
                depth=(-4, 4), ink=LINE),
            ellipse(-2, -2, 6, 8, look.accent, ink=3)]
    return [((-42, -32), tail)] + ([((41, -33), group(tail, scale=(-0.9, 0.95)))] if style.twin else [])
