"""The cafeteria's dishes and their ingredients."""

from artkit.draw import (BLUE, GREEN, INK, ORANGE, PAPER, PINK, RED, WHITE, WOOD, YELLOW, cel, circle, ellipse, group,
                         line, path, rect, shade, tint, tube)

from art.icons import glyphs
from art.icons.glyphs import flat, icon

PIXELS = 96
GRAVY = "#a85a2a"


def bowl(colour, *filling):
    return [filling, cel("M-44 0H44Q42 30 18 34V41H-18V34Q-42 30-44 0Z", colour)]


def heap(colour):
    return path("M-36 2Q-34-30 0-30Q34-30 36 2Z", colour)


def steam():
    return line("M-16-20Q-24-30-14-42M4-22Q-4-32 6-44M22-20Q14-30 24-42", WHITE, 5)


def strawberry():
    return [cel("M0 43Q-40 16-34-14Q-28-32 0-26Q28-32 34-14Q40 16 0 43Z", RED,
                [circle(x, y, 2.5, YELLOW, ink=0) for x, y in ((-16, -2), (2, 2), (18, -4), (-8, 18), (10, 18))]),
            path("M0-42L7-30L24-30L12-18L0-24L-12-18L-24-30L-7-30Z", GREEN)]


DISHES = {
    "rice_ball": [cel("M-12-34Q0-48 12-34L40 16Q48 38 24 38H-24Q-48 38-40 16Z", WHITE),
                  rect(-15, 8, 30, 30, shade(GREEN, 0.6), 3)],
    "lunch_box": [rect(-44, -32, 88, 66, RED, 10), rect(-36, -24, 38, 50, WHITE, 4, ink=3),
                  circle(-17, 1, 7, PINK, ink=0), rect(8, -24, 28, 22, YELLOW, 4, ink=3),
                  circle(16, 15, 9, GREEN, ink=3), circle(28, 16, 8, GRAVY, ink=3)],
    "curry": [ellipse(0, 14, 46, 25, PAPER), path("M-34 14Q-34-24-4-20Q12-14 10 22Q-20 32-34 14Z", WHITE),
              path("M-4 26Q-8-2 12-8Q38-6 36 14Q24 30-4 26Z", GRAVY), circle(12, 14, 5, ORANGE, ink=0),
              circle(24, 6, 5, YELLOW, ink=0)],
    "noodles": bowl(RED, heap(YELLOW), line("M-20-2Q-18-18-6-20M-6-2Q-4-14 8-16", shade(YELLOW), 3),
                    tube("M8-10L38-42M16-6L44-32", WOOD, 3, 2.5)),
    "sandwich": [path("M-44 22L4-20L44 22V36H-44Z", tint(WOOD, 0.5)), tube("M-38 20H38", GREEN, 7, 3),
                 tube("M-36 11H36", YELLOW, 6, 3), cel("M-44 4L4-38L44 4Z", PAPER)],
    "stew": bowl(BLUE, steam(), ellipse(0, 0, 40, 15, GRAVY), circle(-14, -7, 6, ORANGE, ink=0),
                 circle(12, -7, 5, GREEN, ink=0)),
    "skewer": group(tube("M0-52V52", tint(WOOD), 3, 3),
                    [rect(-16, y, 32, 24, colour, 9) for y, colour in ((-42, GRAVY), (-18, GREEN), (6, GRAVY))],
                    rotate=42),
    "cake": [rect(-38, -6, 76, 44, tint(YELLOW, 0.5), 5), line("M-34 22H34", PINK, 7),
             path("M-40-12H40V4Q30 16 20 4Q10 16 0 4Q-10 16-20 4Q-30 16-40 4Z", WHITE),
             group(strawberry(), scale=0.44, at=(0, -26))],
}

INGREDIENTS = {
    "rice": bowl(BLUE, heap(WHITE), line("M-14-14l5-3M4-18l5 2M12-8l6-2", shade(WHITE), 3)),
    "egg": cel("M0-42Q30-38 33 10Q32 42 0 42Q-32 42-33 10Q-30-38 0-42Z", PAPER),
    "flour": [cel("M-28-40H28L24-26Q38 6 34 42H-34Q-38 6-24-26Z", PAPER), line("M-24-26H24", width=3),
              line("M0 32V-10M0 4L-10-6M0 4L10-6M0 18L-12 8M0 18L12 8", shade(YELLOW), 5)],
    "meat": group(tube("M0 0V38", WHITE, 9), circle(-7, 42, 8, WHITE), circle(7, 42, 8, WHITE),
                  cel("M0-48Q30-46 28-14Q22 14 0 18Q-22 14-28-14Q-30-46 0-48Z", GRAVY), rotate=40),
    "carrot": group(tube("M0-26V-46M0-26L-13-42M0-26L13-42", GREEN, 6),
                    cel("M-18-22Q0-34 18-22Q14 20 0 52Q-14 20-18-22Z", ORANGE, line("M-16-4h12M14 12h-12", INK, 3)),
                    rotate=38),
    "chilli": [tube("M22-24Q22-38 34-40", GREEN, 6), cel("M8-26Q26-34 36-18Q38 38-44 38Q8 16 8-26Z", RED),
               flat("M8-26Q26-34 36-18Q20-14 8-26Z", GREEN)],
    "milk": glyphs.carton(BLUE),
    "strawberry": strawberry(),
}


def build(art):
    art.sheet("Img/ui/icons_food.plist", {
        f"{family}_{name}.png": icon(PIXELS, shapes)
        for family, things in (("food", DISHES), ("ingredient", INGREDIENTS)) for name, shapes in things.items()})
