"""The loops around a card that is chosen, and around one whose skill is ready."""

from artkit.draw import SKY, WHITE, YELLOW, Drawing, blur
from artkit.effects import Effect, spark

from art.cards.frames import CARD, plate


def halo(name, colour, seconds):
    """A pulsing light along the card's edge."""
    width, height = CARD
    light = Drawing.centred(width + 40, height + 40, blur(5, plate(width, height, "none", 14, 0, stroke=colour, ink=9)))
    effect = Effect(name, seconds)
    effect.layer(light, additive=True).fade(0, 0.25).fade(seconds / 2, 0.9).fade(seconds, 0.25)
    return effect


def twinkles(name, seconds):
    """Sparks that come and go around the card's edge, one after another."""
    x, y = CARD[0] / 2, CARD[1] / 2
    places = ((-x, -y * 0.5), (x, y * 0.3), (x * 0.1, -y), (-x, y * 0.7), (x, -y * 0.4), (x * 0.4, y))
    effect = Effect(name, seconds)
    step = seconds / (len(places) + 1)
    for index, place in enumerate(places):
        effect.pop(spark(WHITE, 12), at=place, start=index * step, end=(index + 1.9) * step, spin=60)
    return effect


def build(art):
    for effect in (halo("deck_effect_card_1", YELLOW, 1.2), twinkles("deck_effect_card_2", 1.8),
                   halo("icon_skill_ready", SKY, 0.8)):
        art.effect(effect, loop=True, keep=True)
