"""The presentation of a card's grade-up: a burst behind the page, a flash on the card, the new star landing and a
closing shower of sparks. Each plays once, so that the next can follow."""

from artkit.draw import PINK, WHITE, YELLOW
from artkit.effects import Effect, pow_star, spark

from art.cards.frames import grade_star


def opening():
    effect = Effect("promotion_effect_1", 0.7).glow(YELLOW, 260, end=0.7).ring(WHITE, 220, end=0.55, width=10)
    return effect.burst(spark(YELLOW, 12), 14, 300, end=0.7)


def flash():
    effect = Effect("promotion_effect_2", 0.6).glow(WHITE, 180, end=0.6).ring(YELLOW, 160, start=0.1, end=0.6)
    return effect.burst(spark(WHITE, 10), 10, 190, start=0.05, end=0.6)


def landing(name, colour):
    effect = Effect(name, 0.8).pop(pow_star(colour, 46), end=0.45, spin=90).ring(colour, 60, start=0.2, end=0.7)
    # The new star stays where it landed.
    effect.layer(grade_star(colour), start=0.3).fade(0.3, 0).fade(0.5, 1)
    return effect.burst(spark(colour, 7), 8, 80, start=0.25, end=0.8)


def closing():
    effect = Effect("promotion_effect_3", 1.4)
    for wave in range(3):
        effect.burst(spark((YELLOW, WHITE, PINK)[wave], 8), 12, 360 + 60 * wave, start=0.3 * wave, end=0.3 * wave + 0.8,
                     spread=180, direction=-90 + 20 * wave)
    return effect


def build(art):
    for effect in (opening(), flash(), landing("promotion_star", YELLOW), landing("promotion_star_high", PINK),
                   closing()):
        art.effect(effect)
