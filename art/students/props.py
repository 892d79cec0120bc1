"""What students hold, and so how they fight. A prop points up and is gripped at (0, 0)."""

from typing import NamedTuple

from artkit.draw import (BLUE, GREEN, INK, ORANGE, PAPER, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD, YELLOW, cel,
                         circle, clip, ellipse, group, line, path, rect, shade, star, tint, tube)

from .look import CLOTH_WHITE, FINE

STEEL = "#c5cddc"
PALE_WOOD = "#e8bd7d"


class Prop(NamedTuple):
    style: str  # A key of moves.STYLES.
    shapes: list | None = None
    length: float = 0
    half_width: float = 24


def solid(outline, colour, *details):
    return cel(outline, colour, details, depth=(3, 1), ink=3.2)


def handle(top, colour=WOOD, width=4, bottom=12):
    return tube(f"M0 {bottom}V{top}", colour, width, ink=3)


def box(left, top, width, height, colour, *details):
    across, down = width - 6, height - 6
    outline = f"M{left + 3} {top}h{across}q3 0 3 3v{down}q0 3 -3 3h{-across}q-3 0 -3 -3v{-down}q0 -3 3 -3Z"
    return solid(outline, colour, details)


def racket():
    strings = line("".join(f"M{at} -80V-30M-20 {at * 1.3 - 52}H20" for at in range(-12, 13, 6)), WHITE, 1.3)
    return [handle(-28, CLOTH_WHITE),
            clip(ellipse(0, -52, 17, 23, WHITE), ellipse(0, -52, 17, 23, INK, opacity=0.25), strings),
            tube("M0 -29a17 23 0 1 1 0.1 0", BLUE, 3.5, ink=2.6)]


def guitar():
    body = "M-7 -40L-17 -32Q-24 -44 -15 -56Q-28 -72 -16 -84Q0 -92 16 -84Q28 -72 15 -56Q22 -44 15 -36L7 -42Z"
    return [solid(body, RED, ellipse(2, -66, 11, 15, CLOTH_WHITE, ink=0), line("M-6 -64H6M-6 -73H6", INK, 3.5)),
            handle(-54, PALE_WOOD, 5), line("M0 10V-72", INK, 1), box(-6, 9, 12, 13, "#39405c")]


PROPS = {
    "fists": Prop("punch"),
    "ruler": Prop("swing", length=78, shapes=[
        box(-6, -76, 13, 90, YELLOW,
            line("".join(f"M7 {y}h{-8 if y % 16 == 0 else -5}" for y in range(-64, -8, 8)), INK, 1.6)),
    ]),
    "bat": Prop("swing", length=78, shapes=[
        solid("M-3 14L-3.5 -16L-9 -56Q-10 -76 0 -76Q10 -76 9 -56L3.5 -16L3 14Z", PALE_WOOD,
              rect(-9, -16, 18, 32, "#39405c", ink=1.6), rect(-12, -48, 24, 6, RED, ink=0)),
        ellipse(0, 15, 6, 3, PALE_WOOD, ink=3),
    ]),
    "mop": Prop("swing", length=96, shapes=[
        handle(-62, TEAL, bottom=20),
        solid("M-11 -64Q-22 -78 -19 -92L-11 -87L-7 -96L0 -89L7 -96L11 -87L19 -92Q22 -78 11 -64Z", CLOTH_WHITE,
              line("M-7 -66L-11 -86M0 -66V-88M7 -66L11 -86", "#a9aec2", 1.6)),
        box(-14, -67, 28, 9, YELLOW),
    ]),
    "sword": Prop("swing", length=92, shapes=[
        box(-4.5, -90, 9, 106, PALE_WOOD, rect(-6, -94, 12, 13, CLOTH_WHITE, ink=1.6),
            rect(-6, -62, 12, 4, CLOTH_WHITE, ink=1.4), rect(-6, -12, 12, 30, CLOTH_WHITE, ink=0)),
        ellipse(0, -13, 11, 3.6, "#8a4b32", ink=3),
    ]),
    "hammer": Prop("swing", length=68, shapes=[
        handle(-46, width=5),
        box(-20, -66, 40, 24, STEEL, line("M-11 -66V-42M11 -66V-42", INK, 1.8)),
    ]),
    "ladle": Prop("swing", length=76, half_width=28, shapes=[
        handle(-48, STEEL),
        solid("M-2 -72Q22 -74 22 -58Q22 -42 -2 -44Z", STEEL),
        ellipse(-2, -58, 5, 14, ORANGE, ink=3),
    ]),
    "flag": Prop("swing", length=86, half_width=46, shapes=[
        solid("M2 -76Q16 -82 24 -74T42 -72L40 -46Q30 -42 22 -48T2 -48Z", RED, star(21, -62, 8, YELLOW, ink=0)),
        handle(-78),
        circle(0, -81, 4.5, YELLOW, ink=3),
    ]),
    "tray": Prop("swing", length=56, half_width=26, shapes=[
        box(-21, -54, 42, 58, STEEL, rect(-15, -48, 30, 22, WHITE, radius=5, ink=1.8),
            circle(0, -37, 5, YELLOW, ink=1.6), rect(-15, -21, 13, 15, GREEN, radius=4, ink=1.8),
            rect(2, -21, 13, 15, RED, radius=4, ink=1.8)),
    ]),
    "tome": Prop("swing", length=58, half_width=30, shapes=[
        box(-19, -56, 44, 58, PAPER),
        box(-24, -54, 43, 58, "#a23b48", rect(-26, -56, 9, 62, shade("#a23b48"), ink=1.8),
            rect(-11, -45, 23, 14, YELLOW, radius=2, ink=1.6)),
    ]),
    "racket": Prop("swing", length=80, shapes=racket()),
    "guitar": Prop("swing", length=90, half_width=28, shapes=guitar()),
    "brush": Prop("swing", length=102, shapes=[
        handle(-52, "#a23b48", 6, 18),
        solid("M-7 -60C-22 -74 -6 -88 3 -100C6 -86 20 -74 7 -60Z", CLOTH_WHITE,
              path("M-20 -72Q-8 -80 -2 -73T20 -76V-104H-20Z", YELLOW, ink=1.4)),
        box(-8, -63, 16, 13, STEEL),
    ]),
    "umbrella": Prop("aim", length=90, shapes=[
        tube("M0 -86V12q0 8 -7 8t-6 -7", STEEL, 2.6, ink=2.6),
        solid("M0 -80L13 -22L6 -26L0 -19L-6 -26L-13 -22Z", SKY, line("M0 -78L-6 -26M0 -78L6 -26", BLUE, 1.6),
              rect(-12, -44, 24, 5, WHITE, ink=1.4)),
    ]),
    "megaphone": Prop("aim", length=46, shapes=[
        solid("M-6 6L-7 -8L-19 -38H19L7 -8L6 6Z", CLOTH_WHITE, rect(-20, -27, 40, 8, RED, ink=0)),
        ellipse(0, -39, 20, 6, RED, ink=3.2),
        ellipse(0, -39.5, 12, 2.6, shade(RED, 0.6), ink=0),
    ]),
    "slingshot": Prop("throw", length=42, shapes=[
        line("M-11 -34Q0 -22 11 -34", RED, 3),
        tube("M0 8V-14M-11 -36Q-12 -14 0 -14Q12 -14 11 -36", WOOD, 4, 3),
    ]),
    "plane": Prop("throw", length=34, half_width=30, shapes=[
        group(path("M26 0L-12 12L-8 0Z", "#c9d3ea", ink=2.8), path("M26 0L-20 -16L-10 0L-22 4Z", WHITE, ink=2.8),
              line("M26 0H-10", INK, 1.6), at=(0, -15), rotate=-15),
    ]),
    "first_aid": Prop("throw", length=34, shapes=[
        box(-18, -31, 36, 28, CLOTH_WHITE, line("M0 -24V-11M-6.5 -17.5H6.5", GREEN, 5.5)),
    ]),
    "flask": Prop("throw", length=54, shapes=[
        solid("M-5 -38V-26L-16 -7Q-17 -2 -11 -2H11Q17 -2 16 -7L5 -26V-38Z", tint(SKY, 0.5),
              path("M-20 -17Q-6 -22 2 -17T20 -18V0H-20Z", "#7fe05a", ink=1.4), circle(4, -10, 2, WHITE, ink=0)),
        box(-8, -42, 16, 7, WOOD),
        circle(7, -49, 3, "#7fe05a", ink=1.6),
    ]),
    "ball": Prop("throw", length=26, shapes=[
        circle(0, -12, 11, WHITE, ink=3.2),
        line("M-6 -20Q-1 -12 -6 -4M6 -20Q1 -12 6 -4", RED, 1.6),
    ]),
    "book": Prop("throw", length=40, shapes=[
        box(-13, -37, 29, 36, PAPER),
        box(-16, -35, 28, 36, TEAL, rect(-8, -28, 14, 8, PAPER, ink=1.4)),
    ]),
    "carton": Prop("throw", length=38, shapes=[
        box(-20, -35, 40, 33, PALE_WOOD, rect(-4, -37, 8, 15, PAPER, ink=1.4), line("M6 -9H14", INK, 2)),
    ]),
    "clipboard": Prop("throw", length=44, shapes=[
        box(-14, -38, 28, 38, WOOD, rect(-10, -33, 20, 29, WHITE, ink=0),
            line("M-6 -25H6M-6 -19H6M-6 -13H2", BLUE, 1.6)),
        box(-7, -42, 14, 8, STEEL),
    ]),
    "gem": Prop("throw", length=44, shapes=[
        solid("M0 -4L-16 -23L-9 -33H9L16 -23Z", PINK, line("M-16 -23H16M-5 -23L0 -4L5 -23", PURPLE, 1.4)),
        star(11, -35, 7, WHITE, points=4, inner=0.35, ink=FINE / 2),
    ]),
}
