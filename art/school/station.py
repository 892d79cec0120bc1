"""The station's backdrop: a platform with a timetable board and a train at rest."""

from artkit.draw import NAVY, PAPER, YELLOW, Drawing, circle, rect, shade

PLATFORM = "#b7a58a"


def station():
    """A platform under a roof, dimmed so that the list stands out."""
    shapes = [rect(-640, -316, 1280, 632, shade(NAVY, 0.45), ink=0), rect(-640, -316, 1280, 180, shade(PLATFORM, 0.5), ink=0)]
    shapes += [rect(-640 + 160 * i, 200, 12, 116, shade(PAPER, 0.35), ink=0) for i in range(9)]
    shapes.append(rect(-600, -120, 1200, 200, shade("#4f7fb0", 0.55), 24))
    shapes += [rect(-560 + 150 * i, -40, 110, 80, shade("#9cc7e6", 0.5), 8) for i in range(8)]
    shapes.append(rect(-140, 140, 280, 60, shade(PAPER, 0.5), 6))
    shapes.append(circle(0, 170, 18, shade(YELLOW, 0.55), ink=0))
    return Drawing.centred(1280, 632, *shapes)


def build(art):
    art.picture("Img/ui/lobbybg/ui_board_guildbg_0.png", station())
