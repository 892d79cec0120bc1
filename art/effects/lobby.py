"""Effects of the lobby: the change of view, the backdrop of popups, the level-up and the flight of rewards."""

import random

from artkit.draw import (BLUE, CHALKBOARD, GREEN, INK, NAVY, PAPER, PINK, RED, WHITE, YELLOW, Drawing, circle, group,
                         line, path, polar, polygon, radial, rect, shade, star, text)
from artkit.effects import Effect, pow_star, spark

from art.icons.glyphs import crow

CONFETTI = (RED, YELLOW, BLUE, GREEN, PINK)


def door(facing):
    """Half of the school gate, with its closing edge at x = 0. It is stretched to any height."""
    return Drawing.within(-1000, -8, 0, 8, rect(-1010, -20, 1020, 40, NAVY, ink=0), rect(-34, -20, 44, 40, INK, ink=0),
                          rect(-28, -20, 22, 40, YELLOW, ink=0)), {"scaleX": facing, "scaleY": 160}


def crest():
    """The school's shield, with its crow."""
    bird = group(crow(), scale=1.15, at=(0, -4))
    return Drawing.centred(190, 210, path("M-80-86h160v84c0 50-40 78-80 96c-40-18-80-46-80-96z", YELLOW, ink=8),
                           path("M-64-70h128v68c0 38-30 62-64 78c-34-16-64-40-64-78z", PAPER), bird)


def view_change():
    """Two doors close, and open again on the view that was built at the event."""
    effect = Effect("ui_fx_worldloading", 0.8).event(0.32, "change")
    for facing in (1, -1):
        drawing, stretch = door(facing)
        leaf = effect.layer(drawing, rotation=8, **stretch)
        leaf.move(0, x=-820 * facing).move(0.26, "in", x=0).move(0.5, x=0).move(0.8, "in", x=-820 * facing)
    return effect.pop(crest(), start=0.16, end=0.62)


def backdrop():
    """A blackboard on which chalk doodles sway."""
    seconds = 8
    effect = Effect("fx_bg_eff", seconds).veil(CHALKBOARD, (0, 1))
    chalk = {"stroke": PAPER, "ink": 4}
    doodles = [Drawing.centred(90, 90, group(shape, opacity=0.14)) for shape in (
        star(0, 0, 36, "none", **chalk), circle(0, 0, 28, "none", **chalk), line("M-34 14l17-28l17 28l17-28l17 28", PAPER))]
    chance = random.Random(4)
    for index in range(28):
        at = (index % 7 * 200 - 600 + chance.uniform(-50, 50), index // 7 * 190 - 285 + chance.uniform(-40, 40))
        doodle = effect.layer(doodles[index % len(doodles)], at, rotation=chance.uniform(-40, 40))
        doodle.move(0, y=0, rotation=0).move(seconds / 2, y=chance.uniform(-24, 24), rotation=chance.uniform(-14, 14))
        doodle.move(seconds, y=0, rotation=0)
    return effect


def level_up():
    """The opening, and the loop that follows it in the same skeleton."""
    ray_count = 12
    step = 360 / ray_count
    light = radial((YELLOW, 0.9), (YELLOW, 0.3), (YELLOW, 0))
    wedges = " ".join("M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(*polar(250, step * ray), *polar(250, step * (ray + 0.5)))
                      for ray in range(ray_count))
    rays = Drawing.centred(500, 500, path(wedges, light, ink=0), scale=0.7)
    badge = Drawing.centred(300, 300, star(0, 0, 138, YELLOW, points=12, inner=0.76, ink=6),
                            text("LEVEL", 0, -42, 46, WHITE, font_style="italic"),
                            text("UP!", 0, 12, 62, WHITE, ink=5, font_style="italic"))
    tails = [polygon([(side * 200, -22), (side * 285, -22), (side * 258, 14), (side * 285, 50), (side * 200, 50)],
                     shade(RED), ink=5) for side in (-1, 1)]
    ribbon = Drawing.centred(590, 112, *tails, rect(-230, -38, 460, 76, RED, radius=8, ink=5))
    ribbon_at = (0, 84)

    opening = Effect("ui_fx_player_levelup", 0.7)
    opening.layer(rays, end=0.7).move(0, scale=0, rotation=-step).move(0.7, "out", scale=1, rotation=0)
    opening.pop(pow_star(WHITE, 190), end=0.35).ring(YELLOW, 300, end=0.6, width=10)
    opening.layer(badge, end=0.7).move(0, scale=0, rotation=-40).move(0.4, "back", scale=1, rotation=0)
    opening.layer(ribbon, ribbon_at, end=0.7).move(0, scaleX=0.3).move(0.25, "back", scaleX=1)
    for colour in CONFETTI:
        opening.burst(spark(colour, 14), count=5, distance=380, start=0.1)

    idle = Effect("ui_fx_player_levelup_idle", 2, opening.skeleton)
    idle.layer(rays).move(0, rotation=0).move(2, "linear", rotation=step)
    idle.layer(badge).move(0, scale=1).move(1, scale=1.05).move(2, scale=1)
    idle.layer(ribbon, ribbon_at)
    for index, at in enumerate(((-190, -80), (170, -110), (220, -10), (-230, 0))):
        idle.pop(spark(WHITE, 14), at, start=index * 0.4, end=index * 0.4 + 0.7)
    return opening


def build(art):
    art.effect(view_change(), keep=True)
    art.effect(backdrop(), layer="back", loop=True)
    art.effect(level_up(), sound="Button_reward")
    art.particles("Img/ui/effect/particle_reward.plist", spark(WHITE), rate=40, life=0.45, xSpread=24, ySpread=24,
                  angleSpread=180, speed=70, speedSpread=30, startSize=26, endSize=4, startColor="#ffe27aff",
                  endColor="#ffc93c00")
    art.sheet("Img/ui/reward_cell.plist", {"reward_star.png": Drawing.centred(18, 18, star(0, 0.5, 7.5, YELLOW, ink=1.5))})
