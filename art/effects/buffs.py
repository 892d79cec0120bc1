"""What buffs and shields look like on a fighter, around the "buff" bone in its chest; and the mark of an escort."""

from artkit.draw import (BLUE, GREEN, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, YELLOW, Drawing, circle, ellipse,
                         line, path, polygon)
from artkit.effects import Effect, dash, puff, spark

FEET, CROWN = 66, -124
LOOP = 0.9
POOL = 32  # A whole team may wear the same one.

FLAME = Drawing.centred(40, 52, path("M0 -22C4 -10 15 -6 15 8A15 14 0 0 1 -15 8C-15 0 -10 -4 -8 -9C-5 -5 -2 -12 0 -22Z",
                                     ORANGE, ink=3), ellipse(0, 11, 7, 8, YELLOW, ink=0))
BUBBLE = Drawing.centred(32, 32, circle(0, 0, 12, PURPLE, ink=3), circle(-4, -4, 3.5, WHITE, ink=0, opacity=0.8))
ARROW = Drawing.centred(36, 44, polygon([(0, -18), (14, -2), (6, -2), (6, 18), (-6, 18), (-6, -2), (-14, -2)], RED, ink=3))
HEART = Drawing.centred(38, 36, path("M0 14C-26 -2 -10 -22 0 -7C10 -22 26 -2 0 14Z", PINK, ink=3))
SHARD = Drawing.centred(34, 22, polygon([(-13, 0), (-3, -7), (14, 1), (-4, 7)], SKY, ink=2.5))
ICE = Drawing.within(-72, CROWN - 24, 72, FEET + 16,
                     polygon([(-58, FEET + 8), (-66, -30), (-50, CROWN), (-4, CROWN - 18), (52, CROWN + 4), (66, -20),
                              (56, FEET + 8)], SKY, ink=3, fill_opacity=0.45),
                     line(f"M-48 -40L-38 {CROWN + 14}L-12 {CROWN + 2}M48 -6L43 {FEET - 12}", WHITE, 5))
CREST = Drawing.centred(56, 64, path("M0 -27Q12 -19 23 -20Q25 14 0 28Q-25 14 -23 -20Q-12 -19 0 -27Z", GREEN),
                        line("M-10 0L-3 9L11 -9", WHITE, 6))


def guard(colour):
    """A bubble around the whole figure, with its centre at the origin."""
    return Drawing.centred(196, 246, ellipse(0, 0, 90, 115, colour, stroke=colour, ink=5, fill_opacity=0.18),
                           line("M-72 -35Q-62 -80 -28 -97", WHITE, 5))


def drifting(name, drawing, starts, way):
    """A loop of copies that appear at `starts` one after another, drift by `way` and shrink to nothing."""
    effect = Effect(name, LOOP)
    for index, start in enumerate(starts):
        layer = effect.layer(drawing, start)
        for frame in range(28):
            age = (frame / 27 + index / len(starts)) % 1
            size = max(0, min(1, (age - 0.06) * 6, (0.94 - age) * 3))
            layer.move(LOOP * frame / 27, "linear", x=way[0] * age, y=way[1] * age, scale=size)
    return effect


def breathing(name, drawing, at=(0, 0)):
    effect = Effect(name, 1.2)
    effect.layer(drawing, at).move(0, scale=1).move(0.6, scale=1.04).move(1.2, scale=1)
    return effect


def build(art):
    around = [(-38, 30), (34, 5), (-20, -25), (42, 45), (4, 50)]
    middle = (0, (FEET + CROWN) / 2)
    loops = [
        (drifting("buff_burn", FLAME, around, (0, -70)), "buff_burn"),
        (drifting("buff_poison", BUBBLE, around, (6, -90)), "buff_poison"),
        (drifting("buff_rally", ARROW, [(-52, 30), (52, 20), (-44, -10), (46, 50)], (0, -80)), "buff_up"),
        (drifting("buff_haste", dash(TEAL, 44), [(-30, -40), (-24, 30), (-34, -5), (-20, 48)], (-60, 0)), "buff_up"),
        (drifting("buff_charm", HEART, [(-40, -70), (38, -80), (0, -105)], (0, -45)), "buff_up"),
        (breathing("buff_freeze", ICE), "buff_freeze"),
        (breathing("shield_own", guard(YELLOW), middle), ""),
        (breathing("shield_team", guard(BLUE), middle), ""),
    ]
    for effect, sound in loops:
        art.effect(effect, loop=True, bone="buff", sound=sound, pool=POOL)

    crown = (0, CROWN + 20)
    flashes = [
        (Effect("buff_stun", 0.45).ring(YELLOW, 70, at=crown, flatten=0.4).burst(spark(YELLOW, 12), 6, 80, at=crown),
         "buff_stun"),
        (Effect("buff_boost", 0.5).glow(YELLOW, 100).ring(WHITE, 85, at=(0, FEET), flatten=0.3), ""),
        (Effect("buff_smoke", 0.5).burst(puff("#d5d8e0", 11), 5, 80, spread=110), ""),
        (Effect("buff_cured", 0.5).burst(spark(GREEN), 6, 85), ""),
        (Effect("buff_thaw", 0.45).burst(SHARD, 9, 130, at=middle), "shield_break"),
        (Effect("shield_start", 0.45).glow(SKY, 130, at=middle).ring(WHITE, 115, at=middle, width=9), "shield_up"),
        (Effect("shield_end", 0.35).ring(SKY, 125, at=middle).burst(SHARD, 10, 150, at=middle), "shield_break"),
    ]
    for effect, sound in flashes:
        art.effect(effect, bone="buff", sound=sound)

    mark = Effect("guard_stage_protectmark", 1.0)
    mark.layer(CREST).move(0, y=0).move(0.5, y=-10).move(1, y=0)
    art.effect(mark, loop=True)
