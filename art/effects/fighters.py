"""What is drawn around a fighter: shadows, the marker, a boss's aura and warning, speed lines and the way out."""

import random

from artkit.draw import BLUE, INK, PURPLE, RED, SKY, WHITE, YELLOW, Drawing, ellipse, line, polar, polygon, radial, text
from artkit.effects import Effect, dash, spark

SHADOW_RIMS = {"character_shadow": None, "character_shadow_ally": BLUE, "character_shadow_enemy": RED}


def shadow(rim):
    shapes = [ellipse(0, 0, 48, 14, INK, ink=0, opacity=0.35)]
    if rim:
        shapes.append(ellipse(0, 0, 52, 16, "none", stroke=rim, ink=4))
    return Drawing.centred(112, 40, *shapes)


def marker():
    return Drawing.centred(190, 72, ellipse(0, 0, 86, 28, "none", ink=12), ellipse(0, 0, 86, 28, "none", stroke=YELLOW, ink=6))


def warning():
    """Marks the ground where a boss will come down."""
    spot = Drawing.centred(330, 124, ellipse(0, 0, 158, 55, RED, ink=0, opacity=0.35),
                           ellipse(0, 0, 158, 55, "none", stroke=RED, ink=7), text("!", 0, 0, 70, YELLOW))
    effect = Effect("warning_circle", 1.0).pop(spot)
    for start in (0, 0.3, 0.6):
        effect.ring(WHITE, 158, start=start, end=start + 0.4, flatten=0.35)
    return effect


def boss_aura():
    pool = Drawing.centred(190, 64, ellipse(0, 0, 92, 30, radial(PURPLE, (PURPLE, 0.7), (PURPLE, 0)), ink=0))
    effect = Effect("boss_effect", 1.2)
    effect.layer(pool).move(0, scale=0.9).move(0.6, scale=1.1).move(1.2, scale=0.9)
    effect.ring(PURPLE, 95, flatten=0.3, width=10)
    for index, x in enumerate((-56, 48, -30, 62)):
        effect.burst(dash(PURPLE, 30), 1, 150, at=(x, 0), start=index * 0.15, end=0.7 + index * 0.15, spread=10)
    return effect


def focus_lines():
    """Wedges that point at the fighter from beyond the screen's edges. A skill plays it at a fifth of its speed."""
    chance = random.Random("focus")
    effect = Effect("focusline01", 0.2)
    for frame in range(2):
        wedges = []
        for index in range(36):
            angle, half = index * 10 + chance.uniform(0, 8), chance.uniform(0.3, 0.9)
            corners = [polar(chance.uniform(85, 140), angle), polar(400, angle - half), polar(400, angle + half)]
            wedges.append(polygon(corners, WHITE, ink=0))
        layer = effect.layer(Drawing.centred(800, 800, *wedges), (0, -90), frame * 0.1, frame * 0.1 + 0.1, scaleX=4, scaleY=3)
        layer.fade(0, 0.75).fade(0.15, 0.6).fade(0.2, 0)
    return effect


def exit_beam():
    beam = Drawing.within(-60, -330, 60, 50, line("M0 -10V-270", SKY, 100, opacity=0.6), line("M0 -10V-270", WHITE, 44))
    effect = Effect("ui_worldmap_potalfx_up", 0.6).ring(SKY, 90, flatten=0.3, width=10)
    effect.layer(beam, end=0.6).move(0, scaleX=0.2).move(0.15, "out", scaleX=1).move(0.6, "in", scaleX=0, y=-120)
    return effect.burst(spark(WHITE), 8, 260, spread=50)


def build(art):
    for name, rim in SHADOW_RIMS.items():
        art.picture(f"etc/{name}.png", shadow(rim))
    art.sheet("etc/fighter_marker.plist", {"effect_3.png": marker()})
    art.effect(warning(), layer="back")
    art.effect(boss_aura(), layer="back", loop=True, bone="root")
    art.effect(focus_lines(), bone="root", keep=True, pool=2)
    art.effect(exit_beam(), bone="root")
