"""Damage digits, and the bursts behind critical hits.

What the player deals is white and gold, and what the enemy deals is red. A hit with the better attribute is larger and
hotter, and a resisted one small and dull.
"""

from artkit.draw import ORANGE, PURPLE, RED, WHITE, YELLOW, Drawing, linear, star, text, tint
from artkit.effects import Effect, dash
from artkit.skeleton import Skeleton

COLOURS = {
    "player": {"draw": WHITE, "win": YELLOW, "lose": "#aeb8d0", "tick": "#e2c4ff"},
    "enemy": {"draw": "#ff6257", "win": "#ff3358", "lose": "#d99a98", "tick": "#d55fd0"},
}
BURSTS = {"player": {"draw": ORANGE, "win": RED, "lose": "#5a74c4"}, "enemy": dict.fromkeys(("draw", "win", "lose"), PURPLE)}
SIZES = {"draw": 34, "win": 40, "lose": 27}
CRITICAL_GROWTH = 1.35
TICK_SIZE = 25


def digits(family, colour, size):
    fill = linear(tint(colour, 0.55), colour, colour)
    ink = size / 12
    return {f"ui_txt_{family}_{digit}.png": Drawing.centred(size * 0.53 + 2 * ink, size,
                                                            text(str(digit), 0, 0, size, fill, ink=ink))
            for digit in range(10)}


def burst(name, colour, skeleton):
    flash = Drawing.centred(150, 150, star(0, 0, 70, colour, points=11, inner=0.62, ink=3))
    effect = Effect(name, 0.5, skeleton).burst(dash(tint(colour)), count=6, distance=100, end=0.3)
    effect.layer(flash, end=0.5, scaleY=0.7).move(0, scale=0.4).move(0.1, "back", scale=1).fade(0.35, 1).fade(0.5, 0)
    return effect


def build(art):
    frames = {}
    skeleton = Skeleton()
    for dealer, colours in COLOURS.items():
        frames |= digits(f"{dealer}_tickdmg", colours["tick"], TICK_SIZE)
        for result, size in SIZES.items():
            frames |= digits(f"{dealer}_{result}_normaldmg", colours[result], size)
            frames |= digits(f"{dealer}_{result}_cridmg", colours[result], size * CRITICAL_GROWTH)
            art.effect(burst(f"ui_fx_critical_{dealer}_{result}", BURSTS[dealer][result], skeleton), keep=True,
                       key="Img/ui/effect/ui_fx_critical")
    art.sheet("Img/ui/battle_digits.plist", frames)
