"""Effects of the school's facilities: a member of staff's level-up, the gym's sandbag and the workshop's press."""

from artkit.draw import GREY, INK, NAVY, RED, WHITE, YELLOW, Drawing, circle, rect

BROWN = "#a8743f"
from artkit.effects import Effect, pow_star, spark


def card_levelup():
    """A burst of light and stars that rises from the feet of the one who levelled up."""
    effect = Effect("card_levelup", 0.9).glow(YELLOW, 120).ring(YELLOW, 160, end=0.6, width=8)
    effect.pop(pow_star(WHITE, 120), end=0.4)
    return effect.burst(spark(YELLOW, 16), count=8, distance=170, start=0.1)


def sandbag():
    """A hanging sandbag that sways, and swings back when it is hit; both in one skeleton."""
    bag = Drawing.centred(120, 240, rect(-4, 60, 8, 60, INK, ink=0), rect(-44, -110, 88, 180, BROWN, 30, ink=5),
                          rect(-44, -30, 88, 14, RED, ink=3))
    idle = Effect("ui_fx_sandbag_idle", 1.6)
    idle.layer(bag, (0, 0)).move(0, rotation=-3).move(0.8, "smooth", rotation=3).move(1.6, "smooth", rotation=-3)
    damage = Effect("ui_fx_sandbag_damage", 0.4, idle.skeleton)
    damage.layer(bag, (0, 0)).move(0, rotation=0).move(0.12, "out", rotation=14).move(0.4, "smooth", rotation=0)
    damage.pop(pow_star(WHITE, 70), (-30, 10), end=0.2)
    return idle


def craft_mech():
    """The workshop's press, which waits, and stamps while an item is practised; both in one skeleton."""
    base = Drawing.centred(240, 80, rect(-110, -30, 220, 50, NAVY, 10, ink=5))
    head = Drawing.centred(140, 90, rect(-60, -30, 120, 60, GREY, 10, ink=5), circle(0, 0, 14, YELLOW))
    # Positions run downwards, and a move is an offset from where the layer was put.
    idle = Effect("ui_fx_craft_mech_idle", 2)
    idle.layer(base, (0, -20))
    idle.layer(head, (0, -120)).move(0, y=0).move(1, "smooth", y=-6).move(2, "smooth", y=0)
    action = Effect("ui_fx_craft_mech_action", 0.8, idle.skeleton)
    action.layer(base, (0, -20))
    action.layer(head, (0, -120)).move(0, y=0).move(0.3, "in", y=45).move(0.8, "out", y=0)
    action.burst(spark(YELLOW, 14), count=6, distance=90, at=(0, -45), start=0.3, end=0.7)
    return idle


def build(art):
    art.effect(card_levelup())
    art.effect(sandbag(), loop=True)
    art.effect(craft_mech(), loop=True)
