"""Effects that every fight has: hits, a fall, the start of a skill and of the fight itself."""

from artkit.draw import PAPER, PURPLE, SKY, WHITE, YELLOW
from artkit.effects import Effect, dash, pow_star, puff, spark


def awakening(name, colour):
    """Stands at the fighter's feet."""
    effect = Effect(name, 0.6).glow(colour, 130, at=(0, -80)).ring(colour, 110, flatten=0.3, width=12)
    return effect.burst(dash(colour, 40), 7, 210, direction=-90, spread=70).burst(spark(WHITE), 6, 120, at=(0, -80),
                                                                                  start=0.1)


def dust(name):
    """Rolls away along the ground to both sides."""
    effect = Effect(name, 0.55).ring(PAPER, 105, flatten=0.22, end=0.35)
    for radius, distance in ((9, 135), (13, 105), (18, 70)):
        for direction in (-8, -172):
            effect.burst(puff(PAPER, radius), 1, distance, at=(0, -radius / 2), direction=direction, spread=20)
    return effect


def build(art):
    hits = [
        Effect("hit_skill", 0.3).burst(dash(WHITE), 7, 100).pop(pow_star(YELLOW, 52), end=0.22, spin=15),
        Effect("cover_hit", 0.25).slash(SKY, 70, at=(-55, 0)).ring(WHITE, 56),
    ]
    for hit in hits:
        art.effect(hit, bone="body", keep=True, pool=20)
    art.effect(dust("dust_dead"), bone="root", keep=True)
    for name, colour in (("skill_awakening", YELLOW), ("enemy_skill_awakening01", PURPLE)):
        art.effect(awakening(name, colour), layer="back", bone="root", keep=True)
    art.effect(Effect("start_fight01", 1.4).banner("FIGHT!", YELLOW).burst(spark(WHITE, 22), 12, 380, start=0.18,
                                                                           end=0.8))
