"""The backdrops of the research room, the cafeteria and the jeweller, and the effects that present a dish."""

from artkit.draw import (BLUE, CHALKBOARD, GREEN, ORANGE, PAPER, PINK, PURPLE, RED, TEAL, WHITE, WOOD, YELLOW, Drawing,
                         circle, ellipse, group, polygon, rect, shade, star, tint)
from artkit.effects import Effect, spark

WIDTH, HEIGHT = 1280, 632


def _dimmed(*shapes):
    """A backdrop in low colours, so that the panels over it stand out."""
    return Drawing.centred(WIDTH, HEIGHT, *shapes, rect(-640, -316, WIDTH, HEIGHT, "#1d223366", ink=0))


def research_room():
    """A chalkboard wall with diagrams, and a row of books along its foot."""
    shapes = [rect(-640, -316, WIDTH, HEIGHT, shade(CHALKBOARD, 0.3), ink=0),
              rect(-600, -280, 1200, 400, CHALKBOARD, 10)]
    for index, x in enumerate(range(-520, 560, 260)):
        shapes.append(circle(x, -120, 60, "#00000000", ink=3))
        shapes.append(polygon([(x - 50, -20), (x + 50, -20), (x, -100)], "#00000000", ink=3))
        shapes.append(star(x + 70, -190, 18, tint(YELLOW, 0.2 * index), ink=2))
    # The canvas runs downwards, so the books stand on its foot.
    for book in range(24):
        height = 130 + 25 * (book % 3)
        colour = shade((RED, BLUE, GREEN, YELLOW, PURPLE)[book % 5], 0.35)
        shapes.append(rect(-630 + book * 53, 300 - height, 44, height, colour, 4))
    return _dimmed(*shapes)


def cafeteria():
    """Tiles, a counter and pots on the stove."""
    shapes = [rect(-640, -316, WIDTH, HEIGHT, shade(PAPER, 0.35), ink=0)]
    for row in range(6):
        for column in range(14):
            colour = shade(TEAL if (row + column) % 2 else PAPER, 0.45)
            shapes.append(rect(-640 + column * 92, 40 + row * 46, 92, 46, colour, ink=1))
    shapes.append(rect(-660, -316, 1320, 300, shade(WOOD, 0.45)))
    for index, x in enumerate(range(-480, 560, 240)):
        pot = (ORANGE, RED, GREEN, BLUE, YELLOW)[index % 5]
        shapes.append(group(ellipse(0, 0, 80, 26, shade(pot, 0.4)), rect(-70, -90, 140, 90, shade(pot, 0.5), 12),
                            at=(x, 70)))
    return _dimmed(*shapes)


def jeweller():
    """A velvet wall with glass cases of gems."""
    shapes = [rect(-640, -316, WIDTH, HEIGHT, shade(PURPLE, 0.55), ink=0)]
    for case, x in enumerate(range(-520, 560, 260)):
        shapes.append(rect(x - 110, -260, 220, 260, shade(SKY_GLASS, 0.4), 10))
        for gem in range(3):
            colour = shade((RED, BLUE, GREEN, YELLOW, PINK)[(case + gem) % 5], 0.3)
            shapes.append(polygon([(x - 60 + gem * 60, -120), (x - 40 + gem * 60, -90), (x - 60 + gem * 60, -40),
                                   (x - 80 + gem * 60, -90)], colour))
        shapes.append(rect(x - 130, 60, 260, 180, shade(WOOD, 0.45), 10))
    return _dimmed(*shapes)


SKY_GLASS = "#9edcf7"


def dish(colour):
    return Drawing.centred(220, 160, ellipse(0, -40, 100, 30, WHITE), ellipse(0, -30, 70, 40, colour),
                           circle(-20, -10, 16, tint(colour)), circle(25, -5, 12, tint(colour, 0.5)))


def presentation(name, colour, burst_colour):
    """A dish that rises from a flash, and then gleams for as long as the result shows."""
    opening = Effect(name, 0.9)
    opening.glow(burst_colour, 200, end=0.6).ring(WHITE, 220, end=0.7, width=8)
    opening.layer(dish(colour), end=0.9).move(0, scale=0.2).move(0.5, "back", scale=1)
    opening.burst(spark(burst_colour, 14), count=10, distance=260, start=0.1)
    idle = Effect(f"{name}_idle", 1.6, opening.skeleton)
    idle.glow(burst_colour, 170)
    idle.layer(dish(colour)).move(0, scale=1).move(0.8, scale=1.04).move(1.6, scale=1)
    for index, at in enumerate(((-150, 60), (140, 80), (0, 120))):
        idle.pop(spark(WHITE, 12), at, start=index * 0.5, end=index * 0.5 + 0.6)
    return opening, idle


def build(art):
    art.picture("Img/ui/lobbybg/ui_board_tech_0.png", research_room())
    art.picture("Img/ui/lobbybg/ui_board_cookbg_0.png", cafeteria())
    art.picture("Img/ui/lobbybg/ui_board_jewelbg_0.png", jeweller())
    for name, colour, burst in (("ui_fx_cook_feast", ORANGE, YELLOW), ("ui_fx_cook_dish", PINK, WHITE)):
        opening, idle = presentation(name, colour, burst)
        art.effect(opening, layer="ui")
        art.effect(idle, layer="ui", loop=True)
