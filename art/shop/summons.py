"""The summons: the backdrop that opens, cards turning over, the glow of rare cards, and the scouting's verdict."""

from artkit.draw import (BLUE, GREEN, INK, NAVY, ORANGE, PAPER, PURPLE, RED, WHITE, YELLOW, Drawing, circle, group,
                         path, polar, radial, rect, star, text)
from artkit.effects import Effect, pow_star, spark

from art.icons import glyphs

GRADES = {"r": BLUE, "sr": PURPLE, "ssr": ORANGE}


def rays(colour, count=16, radius=620):
    step = 360 / count
    wedges = " ".join("M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(*polar(radius, step * ray),
                                                                 *polar(radius, step * (ray + 0.5)))
                      for ray in range(count))
    return Drawing.centred(2 * radius, 2 * radius, path(wedges, radial((colour, 0.55), (colour, 0.18), (colour, 0)),
                                                        ink=0)), step


def backdrop():
    """A burst of light over the board, then the light turning slowly behind the cards."""
    light, step = rays(YELLOW)
    opening = Effect("ui_fx_gachabg_action", 1.1).veil(NAVY, (0, 0), (0.3, 0.85))
    opening.layer(light).move(0, scale=0, rotation=-step).move(0.8, "out", scale=1, rotation=0)
    opening.pop(pow_star(WHITE, 160), end=0.5).ring(YELLOW, 360, end=0.8, width=12)
    for colour in (RED, YELLOW, BLUE, GREEN):
        opening.burst(spark(colour, 16), count=6, distance=420, start=0.15)
    idle = Effect("ui_fx_gachabg_idle", 6, opening.skeleton).veil(NAVY, (0, 0.85))
    idle.layer(light).move(0, rotation=0).move(6, "linear", rotation=step)
    return opening, idle


def card_glow():
    """The shimmer around a card of four stars or more."""
    effect = Effect("ui_fx_gacha_card_high_idle", 1.4)
    frame = Drawing.centred(170, 232, rect(-78, -108, 156, 216, "none", 16, stroke=YELLOW, ink=7))
    effect.layer(frame).fade(0, 0.35).fade(0.7, 1).fade(1.4, 0.35)
    for index, at in enumerate(((-70, -90), (72, -40), (-60, 80), (66, 100))):
        effect.pop(spark(WHITE, 12), at, start=index * 0.2, end=index * 0.2 + 0.6)
    return effect


def card_open(name, colour, sparks):
    """A flash in which the back turns into the face, at the event "carddraw"."""
    effect = Effect(name, 0.7).event(0.28, "carddraw")
    effect.glow(colour, 150, end=0.6).pop(pow_star(WHITE, 90), end=0.45).ring(colour, 130, start=0.2, end=0.7)
    effect.burst(spark(colour, 12), count=sparks, distance=170, start=0.25)
    return effect


def grade(name, colour):
    """Under a scouted student: a flare as it arrives, then a lasting halo."""
    halo = Drawing.centred(260, 260, circle(0, 0, 120, radial((colour, 0.75), (colour, 0.3), (colour, 0)), ink=0))
    action = Effect(f"ui_gacha_gradefx_{name}_action", 0.8).glow(colour, 140, end=0.7).ring(colour, 130, end=0.8,
                                                                                            flatten=0.3)
    action.burst(spark(colour, 12), count=8, distance=150, start=0.1)
    idle = Effect(f"ui_gacha_gradefx_{name}_idle", 2)
    idle.layer(halo, scaleY=0.3).fade(0, 0.6).fade(1, 1).fade(2, 0.6)
    return action, idle


def verdict():
    """The scouting's verdict: a drumroll, a stamp of yes or no, and what stays."""
    start = Effect("ui_gacha_direct_start", 0.6)
    board = Drawing.centred(420, 160, rect(-200, -70, 400, 140, PAPER, 18, ink=6), text("SCOUTING...", 0, 0, 44, NAVY))
    start.layer(board).move(0, scale=0.3).move(0.5, "back", scale=1)
    action = Effect("ui_gacha_direct_action", 0.9, start.skeleton)
    action.layer(board).move(0, rotation=0).move(0.2, rotation=-4).move(0.45, rotation=4).move(0.9, rotation=0)
    for index in range(3):
        action.pop(spark(YELLOW, 16), (index * 60 - 60, 100), start=index * 0.25, end=index * 0.25 + 0.4)
    stamps = {"success": (GREEN, "SIGNED!"), "fail": (RED, "NOT TODAY")}
    for outcome, (colour, words) in stamps.items():
        stamp = Drawing.centred(460, 180, rect(-220, -80, 440, 160, colour, 24, ink=7), text(words, 0, 0, 58, WHITE,
                                                                                              ink=3))
        hit = Effect(f"ui_gacha_direct_{outcome}", 0.7, start.skeleton)
        hit.layer(stamp, rotation=-8).move(0, scale=2.4).move(0.3, "in", scale=1).fade(0, 0).fade(0.2, 1)
        hit.ring(colour, 260, start=0.25, end=0.7, width=10)
        if outcome == "success":
            for spot in (RED, YELLOW, BLUE):
                hit.burst(spark(spot, 14), count=5, distance=300, start=0.3)
        idle = Effect(f"ui_gacha_direct_{outcome}_idle", 1.6, start.skeleton)
        idle.layer(stamp, rotation=-8).move(0, scale=1).move(0.8, scale=1.04).move(1.6, scale=1)
    return start


def card_back_special():
    return Drawing.centred(152, 216, rect(-73, -105, 146, 210, PURPLE, 14), rect(-60, -92, 120, 184, "none", 8,
                                                                                   stroke=YELLOW),
                           star(0, 0, 52, YELLOW, points=8, inner=0.6, ink=4), group(glyphs.crow(), scale=0.55))


def build(art):
    for effect in backdrop():
        art.effect(effect, layer="ui", loop=effect.name.endswith("idle"), keep=True)
    art.effect(card_glow(), layer="ui", loop=True, pool=12)
    art.effect(card_open("ui_fx_cardopen_normal", BLUE, 6), layer="ui", pool=12)
    art.effect(card_open("ui_fx_cardopen_special", YELLOW, 12), layer="ui", pool=12)
    for name, colour in GRADES.items():
        action, idle = grade(name, colour)
        art.effect(action, layer="ui")
        art.effect(idle, layer="ui", loop=True)
    art.effect(verdict(), layer="ui", keep=True)
    art.sheet("Img/ui/summons.plist", {"ui_board_card_back_special.png": card_back_special()})
