"""The backdrops of the school's facility screens: a staff room with a notice board and a window."""

from artkit.draw import INK, NAVY, PAPER, YELLOW, Drawing, circle, rect, shade, tint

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


def gym():
    """Wall bars over blue mats, and a row of windows high up."""
    shapes = [rect(-640, -316, 1280, 632, shade("#e8c9a0", 0.55), ink=0), rect(-640, -316, 1280, 170, shade(NAVY, 0.6), ink=0)]
    shapes += [rect(-600 + 230 * i, 150, 170, 110, shade("#9cc7e6", 0.6), 6) for i in range(6)]
    shapes += [rect(-620 + 22 * i, -140, 10, 260, shade("#b98550", 0.55), ink=2) for i in range(12)]
    shapes += [rect(-630, -140 + 30 * j, 262, 8, shade("#b98550", 0.5), ink=0) for j in range(9)]
    shapes += [rect(-300 + 320 * i, -300, 280, 120, shade("#3c6fd6", 0.55), 12) for i in range(3)]
    return Drawing.centred(1280, 632, *shapes)


def workshop():
    """A pegboard of tools over a long workbench."""
    shapes = [rect(-640, -316, 1280, 632, shade("#cfb79a", 0.55), ink=0), rect(-640, -20, 1280, 280, shade("#d8c3a5", 0.5), ink=0)]
    shapes += [circle(-600 + 60 * (i % 21), -10 + 60 * (i // 21), 5, shade(INK, 0.5), ink=0) for i in range(105)]
    shapes += [rect(-560 + 200 * i, 60, 24, 150, shade(("#9aa1b2", "#d94f3d", "#ffc93c")[i % 3], 0.6), 6) for i in range(6)]
    shapes += [rect(-640, -200, 1280, 60, shade("#b98550", 0.55), 4), rect(-640, -316, 1280, 116, shade("#8a6238", 0.5), ink=0)]
    return Drawing.centred(1280, 632, *shapes)


def build(art):
    art.picture("Img/ui/lobbybg/ui_board_npcbg_1.png", staff_room())
    art.picture("Img/ui/lobbybg/ui_board_trainning_0.png", gym())
    art.picture("Img/ui/lobbybg/ui_board_crafting_0.png", workshop())
