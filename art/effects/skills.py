"""The effects of skills: on the fighter who uses one, in flight, and on the ground where it lands."""

from artkit.draw import (BLUE, GREEN, ORANGE, PAPER, PURPLE, RED, SKY, WHITE, WOOD, YELLOW, Drawing, circle, ellipse,
                         group, line, path, polygon, star, tint, tube)
from artkit.effects import Effect, dash, pow_star, puff, spark

CHEST = (0, -80)


def flame(size):
    outline = "M0 0C-34-4-34-40-14-58C-12-46-6-44-4-48C-8-66 0-84 12-96C12-68 34-56 30-26C28-8 14 0 0 0Z"
    fire = group(path(outline, ORANGE), group(path(outline, YELLOW, ink=0), at=(0, -5), scale=0.55), scale=size / 100)
    return Drawing.within(-size * 0.4, -size - 4, size * 0.4, 4, fire)


def shard(colour, length=30):
    """A splinter that points right."""
    half = length / 2
    return Drawing.centred(length + 8, length * 0.6, polygon([(-half, 0), (-half / 3, -half / 2.4), (half, 0),
                                                              (-half / 3, half / 2.4)], colour, ink=2.5))


def crystal(height):
    """A spike of ice that stands on the origin."""
    half = height / 5
    edge = [(-half * 0.7, 0), (-half, -height * 0.6), (0, -height), (half, -height * 0.55), (half * 0.7, 0)]
    return Drawing.within(-half - 4, -height - 4, half + 4, 4, polygon(edge, SKY),
                          polygon([(-half * 0.45, -5), (-half * 0.7, -height * 0.59), (-1, -height * 0.9)], WHITE, ink=0))


def rise(effect, drawing, places, height):
    """Copies of a drawing that float up from their places, one after another within the effect's time."""
    life = effect.duration * 0.6
    for index, at in enumerate(places):
        start = (effect.duration - life) * index / max(len(places) - 1, 1)
        copy = effect.layer(drawing, at, start, start + life)
        copy.move(start, y=0, scale=0.4).move(start + life, "out", y=-height, scale=1)
        copy.fade(start + life * 0.6, 1).fade(start + life, 0)
    return effect


# On the fighter, who faces right and stands at the origin

def heal():
    cross = Drawing.centred(38, 38, path("M-5-15h10v10h10v10h-10v10h-10v-10h-10v-10h10z", tint(GREEN), ink=3))
    effect = Effect("skill_heal", 0.9).glow(GREEN, 110, CHEST).ring(GREEN, 80, flatten=0.3, width=10, end=0.5)
    return rise(effect, cross, [(-38, -50), (36, -80), (-10, -110), (22, -30)], 80)


def boost():
    arrow = Drawing.centred(40, 46, path("M0-19l16 18h-9v19h-14v-19h-9z", YELLOW, ink=3))
    effect = Effect("skill_boost", 0.7).glow(ORANGE, 110, CHEST).ring(YELLOW, 80, flatten=0.3, width=10, end=0.4)
    return rise(effect, arrow, [(-42, -40), (42, -60), (0, -90)], 100)


def whirl():
    effect = Effect("skill_whirl", 0.28).ring(WHITE, 205, flatten=0.3, width=10)
    arc = Drawing.centred(400, 400, [group(path("M0-190A190 190 0 0 1 165 95A230 230 0 0 0 0-190Z", colour, ink=0),
                                           rotate=turn) for turn, colour in ((0, WHITE), (120, SKY), (240, WHITE))],
                          scale=0.7)
    for height, size in ((-45, 1), (-95, 0.8)):
        band = effect.layer(arc, (0, height), end=0.28, scaleX=size, scaleY=0.3 * size)
        band.move(0, scaleX=0.55).move(0.28, "out", scaleX=1.1).fade(0.14, 1).fade(0.28, 0)
    return effect.burst(dash(WHITE, 44), 3, 220, (0, -60), direction=0, spread=30).burst(
        dash(WHITE, 44), 3, 220, (0, -60), direction=180, spread=30)


def casts():
    yield Effect("skill_swing", 0.22).slash(YELLOW, 125, at=(10, -95))
    yield Effect("skill_dash", 0.4).burst(puff(PAPER, 16), 4, 110, (0, -10), direction=-165, spread=35).burst(
        dash(WHITE, 60), 4, 150, CHEST, direction=180, spread=45, end=0.3)
    yield Effect("skill_release", 0.25).ring(WHITE, 62, (70, -85), width=8).burst(dash(YELLOW), 5, 90, (70, -85),
                                                                                 direction=0, spread=110)
    yield Effect("skill_aura", 0.55).ring(WHITE, 260, flatten=0.28, width=12).burst(spark(YELLOW, 13), 7, 120, (0, -150))


# In flight, to the left. These loop.

def flying(name, drawing):
    effect = Effect(name, 0.16)
    effect.layer(drawing).move(0, scaleY=1).move(0.08, scaleY=1.15).move(0.16, scaleY=1)
    return effect


def projectiles():
    tail = [path("M0-24L170 0L0 24Z", ORANGE, ink=0, opacity=0.8), path("M0-13L115 0L0 13Z", WHITE, ink=0)]
    yield flying("skill_comet", Drawing.within(-40, -40, 175, 40, tail, star(0, 0, 34, YELLOW)))

    lines = [line(f"M{x} {y}h{length}", WHITE, 6) for x, y, length in ((10, -48, 120), (-5, -16, 190), (0, 18, 160),
                                                                       (14, 50, 110))]
    yield flying("skill_streak", Drawing.within(-65, -85, 195, 85, lines, path("M20-78Q-125 0 20 78Q-62 0 20-78Z", YELLOW)))

    arcs = [tube(f"M{x} {-half}q{-half * 0.8} {half} 0 {2 * half}", colour, 10, ink=3)
            for x, half, colour in ((0, 88, PURPLE), (32, 66, WHITE), (62, 44, PURPLE))]
    yield flying("skill_wave", Drawing.within(-50, -100, 75, 100, arcs))

    yield flying("skill_icicle", Drawing.within(-75, -24, 125, 24, line("M70-9h36M76 8h42", WHITE, 4),
                                                polygon([(-68, 0), (36, -18), (62, 0), (36, 18)], SKY),
                                                polygon([(-48, -1), (35, -13), (50, -1)], WHITE, ink=0)))


# On the ground. A mine hits at the "action" event.

def impact(name, colour, debris, radius):
    effect = Effect(name, 0.55).event(0.02, "action").ring(colour, radius * 1.15, flatten=0.35, width=16, end=0.4)
    effect.ring(WHITE, radius * 0.85, flatten=0.35, width=8, start=0.06, end=0.45)
    effect.pop(pow_star(colour, radius * 0.55), (0, -30), end=0.26, spin=20)
    return effect.burst(debris, 9, radius * 1.25, (0, -10), spread=150)


def blaze():
    effect = Effect("skill_blaze", 0.65).glow(ORANGE, 190, (0, -40)).ring(RED, 165, flatten=0.35, width=14, end=0.4)
    for x, y, size in ((-85, -8, 85), (80, -10, 95), (0, -4, 150), (-45, 18, 70), (48, 20, 64)):
        tongue = effect.layer(flame(size), (x, y), end=0.65)
        tongue.move(0, scale=0.2).move(0.16, "back", scale=1).move(0.65, "in", scale=0)
    return effect.burst(spark(YELLOW, 12), 8, 190, (0, -40), spread=170)


def ice():
    effect = Effect("skill_ice", 0.7).event(0.04, "action").ring(SKY, 100, flatten=0.35, width=10, end=0.35)
    for x, lean, height in ((-42, -20, 90), (44, 26, 105), (0, 6, 160)):
        spike = effect.layer(crystal(height), (x, 8), end=0.7, rotation=lean)
        spike.move(0, scaleY=0.1).move(0.12, "back", scaleY=1).fade(0.45, 0.9).fade(0.7, 0)
    return effect.burst(spark(WHITE), 5, 130, (0, -50), spread=140, end=0.45)


def cloud():
    effect = Effect("skill_cloud", 1.2)
    for index, (x, y, radius) in enumerate(((-110, -30, 48), (105, -34, 52), (-45, -72, 58), (45, -66, 54), (0, -18, 56))):
        billow = effect.layer(puff(tint(GREEN if index % 2 else PURPLE, 0.2), radius), (x, y)).fade(0, 0.6)
        swell = 1.18 if index % 2 else 0.84
        billow.move(0, scale=1).move(0.6, scale=swell).move(1.2, scale=1)
    return rise(effect, puff(tint(GREEN), 8), [(-70, -70), (60, -90), (0, -100)], 60)


def puddle():
    water = Drawing.centred(200, 80, path("M-88 2C-92-22-40-30-8-26C30-34 92-24 88 0C92 24 34 32 0 26C-40 34-84 24-88 2Z",
                                          tint(BLUE), ink=3), line("M-52-8q16-8 36-7M22 12q16 1 30-5", WHITE, 4))
    effect = Effect("skill_puddle", 1.2)
    effect.layer(water)
    return effect.ring(WHITE, 56, flatten=0.3, width=4)


def build(art):
    for effect in casts():
        art.effect(effect, bone="root")
    for effect in (heal(), boost()):
        art.effect(effect, bone="root", sound=effect.name, pool=20)
    art.effect(whirl(), sound="skill_whoosh")

    for effect in projectiles():
        art.effect(effect, loop=True)
    art.particles("Img/battle/shot_trail.plist", Drawing.centred(32, 32, circle(0, 0, 13, WHITE, ink=3)), rate=90,
                  life=0.22, angleSpread=180, speed=15, startSize=34, endSize=4, startColor="#e4ff5aff",
                  endColor="#ffffff40")
    art.effect(Effect("skill_bounce", 0.25).ring(YELLOW, 70, width=9), sound="skill_bounce")

    drop = Drawing.centred(36, 24, ellipse(0, 0, 14, 8, tint(BLUE), ink=2.5))
    for effect in (impact("skill_slam", ORANGE, shard(WOOD), 150), impact("skill_quake", YELLOW, spark(YELLOW, 15), 130),
                   impact("skill_splash", BLUE, drop, 150), ice()):
        art.effect(effect, pool=16)
    art.effect(Effect("skill_shards", 0.4).event(0.02, "action").glow(SKY, 130).burst(shard(SKY, 40), 10, 160))
    art.effect(blaze(), sound="skill_blaze")
    art.effect(cloud(), loop=True, sound="skill_hiss")
    art.effect(puddle(), layer="back", loop=True)
