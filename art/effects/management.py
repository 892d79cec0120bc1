"""Effects of the card management screens: what became of each enchant material, the target's flash, the line that
sweeps a changed stat row, and the burst of a feeding that grows with the units of food."""

from artkit.draw import GREY, WHITE, YELLOW, Drawing, radial, rect, star
from artkit.effects import Effect, pow_star, spark


def material(name, colour, rays, duration):
    """A material's slot: a flash that settles into a glowing rim, both in one skeleton (`<name>_action`,
    `<name>_idle`)."""
    light = radial((colour, 0.85), (colour, 0.25), (colour, 0))
    # The screen plays it about twice as large as drawn, so these sizes cover a card of 144 by 208.
    halo = Drawing.centred(80, 112, rect(-36, -52, 72, 104, light, radius=9, ink=0))
    action = Effect(f"{name}_action", duration).glow(colour, 44).ring(colour, 40, width=3)
    action.burst(spark(WHITE, 10), count=rays, distance=48, start=0.05)
    action.layer(halo, end=duration).move(0, scale=0.4).move(duration * 0.5, "back", scale=1).fade(0, 0).fade(
        duration * 0.3, 1)
    # The loop stays on the card's rim, so the used card's face keeps its own colours beneath it.
    rim = Drawing.centred(80, 112, rect(-36, -52, 72, 104, "none", radius=9, stroke=colour, ink=3))
    idle = Effect(f"{name}_idle", 1.2, action.skeleton)
    idle.layer(rim).fade(0, 0.55).fade(0.6, 0.9).fade(1.2, 0.55)
    for index, at in enumerate(((-24, -36), (26, -18), (-18, 30))):
        idle.pop(spark(WHITE, 8), at, start=index * 0.35, end=index * 0.35 + 0.5)
    return action


def target_success():
    """Over the target's picture, once for each raised material."""
    return Effect("ui_fx_enchant_maincard_success", 0.8).glow(YELLOW, 110).pop(pow_star(YELLOW, 70), end=0.45).ring(
        YELLOW, 110, width=8).burst(spark(WHITE, 12), count=10, distance=130, start=0.1)


def line_sweep():
    """A bright bar 252 wide that sweeps a row from left to right; the screens stretch it to their rows."""
    bar = Drawing.centred(252, 30, rect(-126, -12, 252, 24, radial((WHITE, 0.95), (YELLOW, 0.5), (YELLOW, 0)), ink=0))
    glint = Drawing.centred(40, 40, star(0, 0, 16, WHITE, points=4, inner=0.35, ink=0))
    effect = Effect("levelup_line_effect", 0.5)
    effect.layer(bar, end=0.5).move(0, scaleX=0.1).move(0.25, "out", scaleX=1).fade(0.25, 1).fade(0.5, 0)
    effect.layer(glint, (-120, 0), end=0.5).move(0, x=0).move(0.45, "smooth", x=240).fade(0.4, 1).fade(0.5, 0)
    return effect


def feeding(units):
    """The burst over the fed character, larger with more units of food."""
    effect = Effect(f"ui_fx_levelup_{units}card", 0.7 + units * 0.03).glow(YELLOW, 60 + units * 6)
    effect.ring(YELLOW, 70 + units * 6, width=6).burst(spark(WHITE, 10), count=4 + units, distance=90 + units * 5)
    return effect


def build(art):
    art.effect(material("ui_fx_enchant_card_success", YELLOW, 8, 0.7))
    art.effect(material("ui_fx_enchant_card_fail", GREY, 5, 0.6))
    art.effect(target_success())
    art.effect(line_sweep())
    for units in range(1, 11):
        art.effect(feeding(units))
