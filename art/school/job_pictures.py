"""The picture of each part-time job, as its slot on the job board and its row in the picker show it.

The keys follow the jobs' names in the job table: "ui_fx_job_" and the name in lower case, with _ for blanks.
"""

from artkit.draw import (BLUE, GREEN, GREY, ORANGE, PAPER, RED, SKY, TEAL, WHITE, WOOD, YELLOW, Drawing, circle,
                         ellipse, line, path, polygon, rect, shade, star, tube)

WIDTH, HEIGHT = 120, 130
BRICK_GLINT = "#f3a29c"


def paper_round():
    """A folded newspaper with its headline, on a rolled one."""
    rolled = [rect(-46, 20, 92, 26, shade(PAPER, 0.12), 12), line("M-30 33h60", GREY, 3)]
    sheet = [rect(-36, -52, 72, 78, PAPER, 4), rect(-28, -44, 56, 12, RED, 2, ink=0)]
    sheet += [rect(-28, -26 + 11 * i, 56 if i % 2 else 36, 6, shade(GREY, 0.3), 2, ink=0) for i in range(4)]
    sheet += [rect(12, -26, 16, 28, SKY, 2, ink=2)]
    return rolled + sheet


def brick_hauling():
    """A stack of red bricks, three courses high, each laid across the joints of the one below."""
    shapes = []
    for course, xs in enumerate(((-56, -18, 20), (-37, 1), (-18,))):
        y = 30 - 26 * course
        shapes += [rect(x, y, 36, 24, RED if (course + i) % 2 else shade(RED, 0.2), 3) for i, x in enumerate(xs)]
        shapes += [line(f"M{x + 6} {y + 6}h12", BRICK_GLINT, 2) for x in xs]
    return shapes


def pool_cleaning():
    """A skimming net on its pole, over the waves of a pool."""
    water = [rect(-54, 16, 108, 38, BLUE, 10), line("M-44 30q11 -8 22 0t22 0t22 0t22 0", WHITE, 4)]
    net = [tube("M30 -54L-2 0", WOOD, 7), ellipse(-16, 8, 26, 14, shade(TEAL, 0.5), ink=4)]
    net += [line("M-34 8h36M-24 -2v20M-8 -4v22", WHITE, 2)]
    return water + net


def lemonade_stand():
    """A glass of lemonade with a straw and a slice of lemon on its rim."""
    glass = polygon([(-30, -30), (30, -30), (22, 50), (-22, 50)], shade(SKY, 0.6))
    drink = polygon([(-27, -14), (27, -14), (21, 46), (-21, 46)], YELLOW, ink=0)
    straw = tube("M6 -14L22 -58", RED, 6)
    lemon = [circle(-26, -30, 18, YELLOW), circle(-26, -30, 11, shade(YELLOW, 0.15), ink=2),
             line("M-26 -41v22M-37 -30h22", shade(YELLOW, 0.7), 2)]
    bubbles = [circle(-8, 16, 4, WHITE, ink=0), circle(8, 30, 3, WHITE, ink=0), circle(-4, 36, 2.5, WHITE, ink=0)]
    return [straw, glass, drink, *bubbles, *lemon]


def corner_shop():
    """A little shop front under a striped awning."""
    wall = [rect(-48, -18, 96, 70, PAPER, 4), rect(-36, 0, 30, 52, shade(WOOD, 0.9), 3),
            rect(4, 0, 34, 26, SKY, 3), circle(-12, 28, 3, YELLOW, ink=0)]
    sign = [rect(-40, -54, 80, 22, GREEN, 5), rect(-26, -47, 52, 8, PAPER, 2, ink=0)]
    stripes = [path(f"M{-54 + 18 * i} -30h18l-4 16h-18z", RED if i % 2 == 0 else WHITE, ink=3) for i in range(6)]
    return wall + sign + stripes


def pizza_oven():
    """A whole pizza, its slices marked, with pepperoni and basil."""
    shapes = [circle(0, 0, 50, shade(ORANGE, 0.6)), circle(0, 0, 40, YELLOW, ink=2)]
    shapes += [line("M-40 0H40M0 -40V40M-28 -28L28 28M28 -28L-28 28", shade(ORANGE, 0.65), 2)]
    shapes += [circle(x, y, 8, RED, ink=2) for x, y in ((-18, -20), (16, -12), (-10, 16), (20, 22), (0, -2))]
    shapes += [ellipse(x, y, 6, 3, GREEN, ink=1.5) for x, y in ((-26, 4), (6, -28), (26, 2))]
    return shapes


def aquarium_guide():
    """A fish in a round bowl of water, with a strand of weed and bubbles."""
    bowl = [circle(0, 6, 48, shade(SKY, 0.75)), path("M-44 -6A48 48 0 1 0 44 -6Z", BLUE, ink=0, opacity=0.55),
            rect(-28, -48, 56, 10, shade(SKY, 0.6), 5, ink=3)]
    weed = tube("M-24 46q-8 -14 0 -26t0 -24", GREEN, 5)
    fish = [path("M-10 10q20 -22 40 0q-20 22 -40 0z", ORANGE), polygon([(-10, 10), (-26, -2), (-26, 22)], ORANGE),
            circle(20, 6, 3.5, WHITE, ink=1.5)]
    bubbles = [circle(28, -14, 4, WHITE, ink=2), circle(34, -28, 3, WHITE, ink=2)]
    return bowl + [weed] + fish + bubbles


def sunflower_farm():
    """A sunflower on its stem with two leaves."""
    stem = [tube("M0 10V62", GREEN, 8), path("M0 44q-26 -14 -34 2q18 10 34 -2z", GREEN, ink=3),
            path("M0 34q26 -14 34 2q-18 10 -34 -2z", GREEN, ink=3)]
    petals = star(0, -14, 46, YELLOW, points=12, inner=0.62)
    head = [circle(0, -14, 22, shade(WOOD, 0.5)), *[circle(x, y, 2.5, shade(WOOD, 0.2), ink=0)
                                                    for x, y in ((-8, -20), (6, -22), (0, -10), (-10, -6), (10, -8))]]
    return stem + [petals] + head


JOB_PICTURES = {
    "paper_round": paper_round,
    "brick_hauling": brick_hauling,
    "pool_cleaning": pool_cleaning,
    "lemonade_stand": lemonade_stand,
    "corner_shop": corner_shop,
    "pizza_oven": pizza_oven,
    "aquarium_guide": aquarium_guide,
    "sunflower_farm": sunflower_farm,
}


def job_picture(job):
    """The job's picture on its canvas."""
    return Drawing.centred(WIDTH, HEIGHT, *JOB_PICTURES[job]())
