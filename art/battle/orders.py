"""What the player's orders draw on the ground: the rings and the line of a drag, and the area of a skill."""

from artkit.draw import GREEN, INK, RED, WHITE, YELLOW, Drawing, ellipse, line, polygon, rect
from artkit.effects import Effect

COLOURS = {"green": GREEN, "red": RED}
LINE_LENGTH = 64
AREA_WIDTH, AREA_HEIGHT = 256, 100


def ground_ring(colour, radius):
    """Open at the back, where a fighter's legs are: the marks of a drag lie over the darkened field and all on it."""
    x, y = radius * 0.8, -radius / 3 * 0.6
    arc = f"M{x:g} {y:g}A{radius} {radius / 3:g} 0 1 1 {-x:g} {y:g}"
    return [line(arc, INK, 11), line(arc, colour, 6)]


def marks(colour):
    """By part. The line points up from the origin, and the game stretches it."""
    strip = [rect(-8, -LINE_LENGTH, 16, LINE_LENGTH, INK, ink=0), rect(-5, -LINE_LENGTH, 10, LINE_LENGTH, colour, ink=0)]
    arrow = polygon([(0, 16), (-18, 39), (18, 39)], colour)
    return {
        "line": Drawing.within(-10, -LINE_LENGTH, 10, 0, strip, scale=2),
        "hero": Drawing.centred(150, 62, ground_ring(colour, 66)),
        "point": Drawing.centred(116, 88, ground_ring(colour, 50), arrow),
    }


def area(round_):
    half_width, half_height = AREA_WIDTH / 2 - 2, AREA_HEIGHT / 2 - 2

    def shape(fill, **style):
        if round_:
            return ellipse(0, 0, half_width, half_height, fill, **style)
        return rect(-half_width, -half_height, 2 * half_width, 2 * half_height, fill, radius=10, **style)

    chevrons = [line(f"M{x - 12} -20l24 20l-24 20", WHITE, 5, opacity=0.7) for x in (-60, 0, 60) if not round_]
    return Drawing.centred(AREA_WIDTH, AREA_HEIGHT, shape(YELLOW, ink=0, opacity=0.35), shape("none", stroke=YELLOW, ink=3),
                           chevrons, scale=2)


def pulsing(name, drawing):
    effect = Effect(name, 0.2)  # Orders are given in slow motion.
    effect.layer(drawing).fade(0, 1).fade(0.1, 0.75).fade(0.2, 1)
    return effect


def build(art):
    for colour_name, colour in COLOURS.items():
        for part, drawing in marks(colour).items():
            name = f"fx_movering_{part}_{colour_name}"
            art.effect(pulsing(f"{name}_idle", drawing), layer="outLine_back", loop=True, pool=1)
            given = Effect(f"{name}_action", 0.35)
            given.layer(drawing, end=0.35).move(0, scaleX=1).move(0.35, "out", scaleX=1.3).fade(0, 1).fade(0.35, 0)
            art.effect(given, layer="back", pool=3)
    for number, round_ in enumerate((True, False)):
        art.effect(pulsing(f"fx_chr_skill_sector{number}", area(round_)), loop=True)
