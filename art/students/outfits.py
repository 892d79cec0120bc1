"""Bodies in their clothes. A torso stands on (0, 0), the hips; a limb hangs down from (0, 0), its joint."""

from typing import Callable, NamedTuple

from artkit.draw import (BLUE, GREEN, INK, PURPLE, RED, WHITE, YELLOW, cel, circle, ellipse, group, line, path, rect,
                         shade, star, text, tint)

from .look import CLOTH_WHITE, FINE, LINE

# Details are drawn for a torso 40 wide and 44 tall, with the buttons along x = 4, and stretched to the build.


def tie(look):
    if look.legs == "skirt":
        return path("M4 -34L-4 -39V-28L12 -39V-28Z", look.accent, ink=1.8)
    return path("M1 -38H7L6 -33L9 -20L4 -14L-1 -20L2 -33Z", look.accent, ink=1.8)


def buttons(*heights, x=4, colour=YELLOW):
    return [circle(x, y, 1.9, colour, ink=1) for y in heights]


def collar(colour):
    return path("M4 -37L-4 -31L-10 -44H17L12 -31Z", colour, ink=1.8)


def blazer(look):
    return [path("M-7 -46L4 -13L15 -46Z", CLOTH_WHITE, ink=FINE), tie(look),
            path("M-7 -44L4 -13L-9 -27L-7 -31L-13 -35ZM15 -44L4 -13L15 -27L14 -31L19 -35Z", tint(look.colour, 0.16),
                 ink=1.8),
            line("M4 -13V-2L-1 8M4 -2L9 8", INK, FINE), buttons(-9, x=8), line("M-15 -8H-6", INK, 1.8)]


def open_jacket(look):
    return [path("M-5 -46L-4 10H13L13 -46Z", CLOTH_WHITE, ink=FINE), rect(-4, -2, 17, 12, look.legs_colour, ink=FINE),
            tie(look), path("M-5 -44L-4 -20L-13 -33ZM13 -44L13 -20L20 -33Z", tint(look.colour, 0.16), ink=1.8),
            buttons(-13, -5, x=-8)]


def coat(look):
    return [rect(-4, -46, 17, 56, shade(look.accent, 0.1), ink=FINE), rect(-4, -5, 17, 15, look.legs_colour, ink=FINE),
            rect(1, -6, 7, 6, YELLOW, ink=1.6),
            path("M-4 -46L-4 -16L-15 -36ZM13 -46L13 -16L22 -36Z", tint(look.colour, 0.2), ink=1.8),
            buttons(-12, -3, x=-9)]


def shirt(look):
    return [line("M4 -36V2", INK, 1.4), tie(look), collar(look.colour),
            rect(-24, -2, 48, 12, look.legs_colour, ink=FINE)]


def polo(look):
    return [rect(-24, -22, 48, 6, look.accent, ink=0), rect(-24, -13, 48, 2.5, look.accent, ink=0),
            line("M4 -36V-26", INK, 1.6), collar(look.accent)]


def hoodie(look):
    dark = shade(look.colour, 0.2)
    return [path("M-6 -17H14L18 -4H-10Z", dark, ink=1.8), rect(-24, 0, 48, 10, dark, ink=1.8),
            line("M-1 -34V-23M10 -34V-24", WHITE, 2), path("M-22 -46Q-14 -29 4 -34Q18 -30 22 -46Z", dark, ink=FINE)]


def cardigan(look):
    return [path("M-6 -46L4 -22L14 -46Z", tint(look.accent, 0.6), ink=FINE), tie(look), line("M4 -22V8", INK, 1.8),
            buttons(-15, -6, x=8, colour=look.accent)]


def tracksuit(look):
    return [path("M-24 -32L4 -24L24 -32V-25L4 -17L-24 -25Z", CLOTH_WHITE, ink=0),
            rect(-24, -1, 48, 10, shade(look.colour), ink=1.8), line("M4 -40V8", INK, 1.8), collar(CLOTH_WHITE)]


def jersey(look):
    return [line("M-14 -44V8M-7 -44V8M0 -44V8M7 -44V8M14 -44V8", shade(look.colour, 0.18), 1.2),
            line("M-7 -44L4 -33L15 -44", look.accent, 4), text("7", 5, -17, 20, look.accent, ink=1.1),
            rect(-24, -2, 48, 12, look.legs_colour, ink=FINE)]


def cheer_top(look):
    return [path("M-24 -38L4 -28L24 -38V-31L4 -21L-24 -31Z", CLOTH_WHITE, ink=1.4), star(4, -12, 7, YELLOW, ink=1.4)]


def vest(look):
    return [path("M-8 -46L4 -21L16 -46Z", CLOTH_WHITE, ink=FINE), group(tie(look), at=(0.8, -12), scale=(0.8, 0.7)),
            line("M-22 -10l6 -6l7 6l7 -6l6 6l6 -6l6 6l6 -6", tint(look.colour, 0.5), 2),
            rect(-24, -2, 48, 10, shade(look.colour, 0.2), ink=1.8)]


def gi(look):
    return [path("M-6 -46L4 -28L14 -46Z", look.skin, ink=0), line("M-8 -46L4 -27M16 -46L-5 -10", INK, 7),
            line("M-8 -46L4 -27M16 -46L-5 -10", CLOTH_WHITE, 3.6), rect(-24, -10, 48, 20, look.legs_colour, ink=FINE),
            path("M4 -7L-4 -11V-2L12 -11V-2Z", CLOTH_WHITE, ink=1.6)]


def smock(look):
    splashes = ((-8, -14, 4, RED), (10, -6, 3.4, BLUE), (13, -20, 2.4, GREEN), (-1, -3, 2.2, YELLOW))
    return [[circle(x, y, radius, colour, ink=0) for x, y, radius, colour in splashes], collar(CLOTH_WHITE), tie(look)]


def apron(look):
    return [rect(-24, -48, 48, 58, look.accent, ink=0),
            path("M-8 -46H-4V-33H12V-46H16V-20L24 -14V10H-18V-14L-8 -20Z", look.colour, ink=FINE),
            rect(-3, -14, 15, 10, shade(look.colour, 0.15), radius=2, ink=1.6), buttons(-30, x=-5), buttons(-30, x=13)]


def shawl(look):
    return [path("M-26 -46V-22L4 -8L26 -22V-46Z", tint(look.colour, 0.2), ink=FINE),
            line("M-24 -26L4 -13L24 -26", YELLOW, 1.6), circle(4, -29, 4, look.accent, ink=1.8)]


class Top(NamedTuple):
    details: Callable
    long_sleeves: bool = True
    sleeves: Callable = lambda look: look.colour
    tails: bool = False


TOPS = {
    "plain": Top(lambda look: None),
    "blazer": Top(blazer),
    "open_jacket": Top(open_jacket),
    "coat": Top(coat, tails=True),
    "shirt": Top(shirt, long_sleeves=False),
    "polo": Top(polo, long_sleeves=False),
    "hoodie": Top(hoodie),
    "cardigan": Top(cardigan),
    "tracksuit": Top(tracksuit),
    "jersey": Top(jersey, long_sleeves=False, sleeves=lambda look: look.accent),
    "cheer_top": Top(cheer_top, long_sleeves=False),
    "vest": Top(vest, sleeves=lambda look: CLOTH_WHITE),
    "gi": Top(gi, long_sleeves=False),
    "smock": Top(smock),
    "apron": Top(apron, long_sleeves=False, sleeves=lambda look: look.accent),
    "shawl": Top(shawl),
}


def torso(look):
    w, h = look.build.width, look.build.torso
    outline = (f"M{-w + 5} {-h + 1}Q0 {-h - 5} {w - 5} {-h + 1}Q{w + 2} {-h + 5} {w + 1} {-h / 2}L{w} 3Q0 10 {-w} 3"
               f"L{-w - 1} {-h / 2}Q{-w - 2} {-h + 5} {-w + 5} {-h + 1}Z")
    details = [TOPS[look.top].details(look), look.has("sash") and path("M-20 -42L-12 -46L24 -6L18 2Z", YELLOW, ink=1.8)]
    chin_shadow = ellipse(3, -h, w, 8, INK, ink=0, opacity=0.2)
    return cel(outline, look.colour, group(details, scale=(w / 20, h / 44)), chin_shadow, depth=(-5, 2), ink=LINE)


def skirt(look):
    if look.legs != "skirt":
        return None
    w = look.build.width
    pleats = line("".join(f"M{w * at:.1f} 0L{(w + 10) * at:.1f} 24" for at in (-0.55, 0, 0.55)),
                  shade(look.legs_colour, 0.5), 1.8)
    hem = line(f"M{-w - 9} 12Q0 22 {w + 9} 12", tint(look.legs_colour, 0.65), 2)
    return cel(f"M{-w + 1} -4H{w - 1}L{w + 9} 16Q0 27 {-w - 9} 16Z", look.legs_colour, hem, pleats, depth=(-5, 0),
               ink=LINE)


def coat_tails(look):
    """A cape or the skirts of a long coat, hanging from the neck."""
    if not (TOPS[look.top].tails or look.has("cape")):
        return None
    w, drop = look.build.width, look.build.torso + look.build.leg * 0.78
    colour, flare = (CLOTH_WHITE, 16) if look.has("cape") else (look.colour, 0)
    outline = (f"M{-w + 2} 2H{w - 3}L{w + 7 + flare / 2} {drop - 5}Q0 {drop + 4} "
               f"{-w - 17 - flare} {drop - 3 - flare / 2}Q{-w - 5 - flare} {drop / 2 - flare} {-w + 2} 2Z")
    return cel(outline, colour, rect(-w + 6, 20, 2 * w - 8, drop, shade(colour, 0.4), ink=0), depth=(-4, 2), ink=LINE)


def segment(length, top, bottom, colour, *details, open_top=False):
    """A stretch of limb, `top` and `bottom` thick. With an open top it joins the one above without a seam."""
    a, b = top / 2 + 1, bottom / 2 + 1
    sides = f"M{a} 0L{b} {length}A{b} {b} 0 0 1 {-b} {length}L{-a} 0"
    outline = f"{sides}A{a} {a} 0 0 1 {a} 0Z"
    if not open_top:
        return cel(outline, colour, details, depth=(-3, 0), ink=LINE)
    return [circle(0, 0, a - LINE / 2, colour, ink=0),
            cel(sides + "Z", colour, details, depth=(-3, 0), ink=0), line(sides, INK, LINE)]


def band(y, height, colour):
    return rect(-20, y, 40, height, colour, ink=1.8)


def upper_arm(look):
    length, thick = look.build.arm / 2, look.build.limb
    top = TOPS[look.top]
    return segment(length, thick + 2, thick, top.sleeves(look),
                   not top.long_sleeves and band(length - 6, 30, look.skin),
                   look.has("armband") and band(3, 8, PURPLE))


def forearm(look):
    length, thick = look.build.arm / 2 - 4, look.build.limb
    top = TOPS[look.top]
    if not top.long_sleeves:
        return segment(length, thick, thick - 1, look.skin, open_top=True)
    return segment(length, thick, thick + 1, top.sleeves(look), band(length - 5, 20, tint(top.sleeves(look), 0.7)),
                   open_top=True)


def hand(look):
    radius = look.build.limb * 0.36 + (4.8 if look.prop == "fists" else 3.2)
    colour = look.skin
    if look.has("gloves"):
        radius, colour = radius + 3.5, look.colour
    fist = "M-10 -3Q-10 -10 0 -10Q10 -10 10.5 -2L10 5Q9 10 0 10Q-9 10 -10 5Z"
    details = [look.has("tape") and rect(-12, -12, 24, 13, CLOTH_WHITE, ink=1.5),
               line("M-3.5 5V10M2.5 5V10", shade(colour, 0.5), 1.6)]
    return group(cel(fist, colour, details, depth=(-2, 2), ink=LINE * 9.5 / radius), scale=radius / 10)


def thigh(look):
    length, thick = look.build.leg / 2, look.build.limb + 1
    if look.legs == "skirt":
        return segment(length, thick + 1, thick - 1, look.skin)
    return segment(length, thick + 4, thick + (6 if look.legs == "hakama" else 1), look.legs_colour)


def shin(look):
    length, thick = look.build.leg / 2 - look.build.limb * 0.36, look.build.limb + 1
    if look.legs in ("skirt", "shorts"):
        sock = "#39405c" if look.legs == "skirt" and look.shoes != WHITE else CLOTH_WHITE
        return segment(length, thick - 1, thick - 2, look.skin, band(5, 30, sock), open_top=True)
    flare = 6 if look.legs == "hakama" else 0
    return segment(length - flare, thick + 1 + flare, thick + flare * 1.8, look.legs_colour, open_top=True)


def shoe(look):
    """(0, 0) is the ankle, 8 above the ground."""
    outline = "M-9 -3Q-2 -6 5 -4Q8 -1 13 0Q19 2 18 7H-10Q-11 1 -9 -3Z"
    sole = look.accent if look.shoes == WHITE else shade(look.shoes, 0.45)
    return group(cel(outline, look.shoes, rect(-12, 3.4, 32, 6, sole, ink=0), line("M4 -3L2 0M8 -1L6 1", INK, 1.3),
                     depth=(-2, 0), ink=3.2), scale=(0.55 + look.build.limb / 30, 1))
