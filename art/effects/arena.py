"""Effects of the arena: the backdrop and the burst of the versus intro, the verdict and the change of tier."""

from artkit.draw import BLUE, INK, NAVY, RED, WHITE, YELLOW, GREY, Drawing, circle, path, text
from artkit.effects import Effect, spark

from art.icons import glyphs as g
from art.icons.badges import TIERS, medal
from art.icons.glyphs import icon

# The tiers that the result screen names; grandmaster and legend count as master there.
RESULT_TIERS = ("bronze", "silver", "gold", "platinum", "master")
STEPS = (1, 2, 3)


def lettering(words, colour, size):
    return Drawing.centred(size * (0.75 * len(words) + 0.6), size * 1.5,
                           text(words, size / 22, size / 14, size, INK, ink=size / 14, font_style="italic"),
                           text(words, 0, 0, size, colour, ink=size / 14, font_style="italic"))


def backdrop():
    """Blue against red, split on a slant, behind the two sides of the intro."""
    effect = Effect("bg_arena_beginner", 4)
    halves = Drawing.within(-700, -400, 700, 400, path("M-700-400H90L-90 400H-700Z", NAVY, ink=0),
                            path("M90-400H700V400H-90Z", RED, ink=0), path("M80-400L100-400L-80 400L-100 400Z",
                                                                          YELLOW, ink=0))
    effect.layer(halves)
    shine = effect.layer(Drawing.centred(240, 240, circle(0, 0, 110, WHITE, ink=0)), additive=True)
    shine.fade(0, 0.05).fade(2, 0.18, "smooth").fade(4, 0.05, "smooth")
    return effect


def versus():
    """The burst that ends, and the sign that stays and tells the intro to go on."""
    burst = Effect("ui_fx_vs_action", 1.0).glow(YELLOW, 220).burst(spark(YELLOW, 16), count=10, distance=260)
    burst.pop(lettering("VS", YELLOW, 180))
    idle = Effect("ui_fx_vs_idle", 1.2)
    sign = idle.layer(lettering("VS", YELLOW, 180))
    sign.move(0, scale=1.12).move(0.6, scale=1.2).move(1.2, scale=1.12)
    return burst, idle.event(0.6, "next")


def verdict():
    """One skeleton: the victory and the defeat, each as an entrance and a loop."""
    first = Effect("result_victory_action", 0.8)
    looks = {"victory": ("VICTORY", YELLOW), "defeat": ("DEFEAT", GREY)}
    for result, (words, colour) in looks.items():
        action = first if result == "victory" else Effect(f"result_{result}_action", 0.8, first.skeleton)
        action.glow(colour, 260, end=0.8).pop(lettering(words, colour, 120), end=0.8)
        idle = Effect(f"result_{result}_idle", 2.0, first.skeleton)
        word = idle.layer(lettering(words, colour, 120))
        word.move(0, scale=1.12).move(1.0, scale=1.17).move(2.0, scale=1.12)
    return first


def tier_change():
    """One skeleton for every tier's loop, its steps up and down, and its moves to the other tiers."""
    first = Effect("bronze_1_idle", 1.6)
    skeleton = first.skeleton
    for tier in RESULT_TIERS:
        skeleton.image(f"medal_{tier}", icon(112, medal(*TIERS[tier])))
        skeleton.slot(f"medal_{tier}", skeleton.bone(f"medal_{tier}", "root", scaleX=1.6, scaleY=1.6))
    for step in STEPS:
        skeleton.image(f"step_{step}", icon(40, circle(0, 0, 45, NAVY), g.lettering("I" * step, 56)))
        skeleton.slot(f"step_{step}", skeleton.bone(f"step_{step}", "root", 0, -100, scaleX=1.4, scaleY=1.4))
    for way, colour, rise in (("up", YELLOW, 1), ("down", BLUE, -1)):
        shape = "M0-40L34 0H14V40H-14V0H-34Z" if rise > 0 else "M0 40L34 0H14V-40H-14V0H-34Z"
        skeleton.image(f"arrow_{way}", Drawing.centred(80, 90, path(shape, colour)))
        skeleton.slot(f"arrow_{way}", skeleton.bone(f"arrow_{way}", "root", 110, 0))

    def shown(animation, tier, step, arrow=None):
        animation.show(f"medal_{tier}", 0, f"medal_{tier}").show(f"step_{step}", 0, f"step_{step}")
        if arrow:
            animation.show(f"arrow_{arrow}", 0, f"arrow_{arrow}").move(f"arrow_{arrow}", 0, y=0)
            animation.move(f"arrow_{arrow}", 0.9, "out", y=50 if arrow == "up" else -50).fade(f"arrow_{arrow}", 0.9, 0)
        return animation

    for tier in RESULT_TIERS:
        for step in STEPS:
            idle = first.animation if (tier, step) == ("bronze", 1) else skeleton.animation(f"{tier}_{step}_idle", 1.6)
            shown(idle, tier, step).move(f"medal_{tier}", 0, scale=1).move(f"medal_{tier}", 0.8, scale=1.06)
            idle.move(f"medal_{tier}", 1.6, scale=1)
            for way in ("up", "down"):
                action = shown(skeleton.animation(f"{tier}_{way}_{step}_action", 1.2), tier, step, way)
                action.move(f"medal_{tier}", 0, scale=0.6).move(f"medal_{tier}", 0.35, "back", scale=1.1)
                action.move(f"medal_{tier}", 1.2, scale=1)
        for other in RESULT_TIERS:
            if other == tier:
                continue
            for way in ("up", "down"):
                change = shown(skeleton.animation(f"{tier}_{way}_{other}", 1.4), tier, 1, way)
                change.move(f"medal_{tier}", 0, scale=1).move(f"medal_{tier}", 0.5, "in", scale=0)
                change.show(f"medal_{tier}", 0.5, None).show(f"medal_{other}", 0.5, f"medal_{other}")
                change.move(f"medal_{other}", 0.5, scale=0).move(f"medal_{other}", 0.9, "back", scale=1.1)
                change.move(f"medal_{other}", 1.4, scale=1)
    return first


def build(art):
    art.effect(backdrop(), layer="ui", loop=True)
    burst, idle = versus()
    art.effect(burst, layer="ui")
    art.effect(idle, layer="ui", loop=True)
    art.effect(verdict(), layer="ui")
    art.effect(tier_change(), layer="ui", loop=True)
