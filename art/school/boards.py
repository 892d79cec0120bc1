"""The backdrops of the school's facility screens: a staff room with a notice board and a window."""

from artkit.draw import NAVY, PAPER, YELLOW, Drawing, circle, rect, shade, tint

WALL = "#cfd9c4"
BOARD = "#23483f"


def staff_room():
    """A wall with a chalkboard, a window and a row of lockers, dimmed so that the panels stand out."""
    shapes = [rect(-640, -316, 1280, 632, shade(WALL, 0.55), ink=0), rect(-640, -316, 1280, 150, shade(NAVY, 0.55), ink=0)]
    shapes.append(rect(-560, -60, 520, 300, shade(BOARD, 0.7), 10))
    shapes += [rect(-540 + 60 * i, 200, 40, 10, shade(PAPER, 0.6), 3, ink=0) for i in range(3)]
    shapes.append(rect(100, -20, 380, 260, shade(tint(NAVY, 0.6), 0.7), 8))
    shapes += [rect(110 + 185 * col, -10 + 125 * row, 175, 115, shade("#9cc7e6", 0.6), 4) for col in range(2) for row in range(2)]
    shapes.append(circle(420, 190, 26, shade(YELLOW, 0.6), ink=0))
    shapes += [rect(-620 + 125 * i, -300, 110, 170, shade("#8aa0b8", 0.5), 6) for i in range(10)]
    return Drawing.centred(1280, 632, *shapes)


def build(art):
    art.picture("Img/ui/lobbybg/ui_board_npcbg_1.png", staff_room())
