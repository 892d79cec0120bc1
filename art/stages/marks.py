"""What marks a stage: the plates and props of the chapter map, and the stars and cards of the clear screen."""

from artkit.draw import (GREY, INK, NAVY, ORANGE, PAPER, PURPLE, RED, WHITE, WOOD, YELLOW, Drawing, circle, ellipse, group,
                         line, linear, path, polar, radial, rect, shade, star, text, tint, tube)
from artkit.effects import Effect, pow_star, spark
from artkit.sound import Sound

from art.icons import glyphs
from art.students.cast import FIGHTERS, SPEAKERS, STAFF
from art.students.portraits import portrait

PLATE = "M-96-64H96Q116-64 116-44V26Q116 46 96 46H18L0 66L-18 46H-96Q-116 46-116 26V-44Q-116-64-96-64Z"
GUIDES = [*STAFF, *list(FIGHTERS)[:5]]


def gold_star(side):
    return Drawing.centred(104, 104, star(0, 4, 49, linear(tint(YELLOW, 0.6), YELLOW, ORANGE), inner=0.54, ink=6),
                           ellipse(-9, -10, 7, 4, WHITE, ink=0, opacity=0.8), scale=side / 104)


def plate(colour, *details):
    return Drawing.centred(250, 144, path(PLATE, colour, ink=6), details)


def frames():
    sockets = [star(x, 16, 24, shade(NAVY, 0.7), inner=0.54, ink=0) for x in (-54, 0, 54)]
    wedges = " ".join("M0 0L{:.0f} {:.0f}L{:.0f} {:.0f}Z".format(*polar(150, 20 * ray), *polar(150, 20 * ray + 10))
                      for ray in range(18))
    return {
        "stage_star.png": gold_star(56),
        "stage_star_big.png": gold_star(156),
        "stage_star_socket.png": Drawing.centred(104, 104, star(0, 4, 49, shade(NAVY, 0.6), inner=0.54, ink=6)),
        "stage_plate.png": plate(tint(NAVY, 0.12), sockets),
        "stage_plate_locked.png": plate(shade(GREY, 0.2), group(glyphs.padlock(), at=(0, 16), scale=0.52)),
        "stage_type_disc.png": Drawing.centred(76, 76, circle(0, 0, 34, PAPER, ink=5)),
        "stage_boss.png": Drawing.centred(104, 104, star(0, 0, 48, RED, points=10, inner=0.76, ink=5),
                                          group(glyphs.skull(), scale=0.62)),
        "stage_padlock.png": glyphs.icon(40, glyphs.padlock()),
        "stage_clear_rays.png": Drawing.centred(
            900, 300, group(path(wedges, radial((YELLOW, 0.7), (YELLOW, 0.25), (YELLOW, 0)), ink=0), scale=(3, 1)),
            scale=0.6),
        "ui_board_card_back.png": Drawing.centred(
            152, 216, rect(-73, -105, 146, 210, RED, 14), rect(-60, -92, 120, 184, "none", 8, stroke=YELLOW),
            circle(0, 0, 44, YELLOW), group(glyphs.crow(), scale=0.7)),
        "GameWin_bonus.png": Drawing.centred(96, 32, rect(-45, -13, 90, 26, ORANGE, 13, ink=3),
                                             text("BONUS", 0, 0, 17, WHITE, ink=1.5)),
    }


def pointer():
    """An arrow that bounces over the stage to play next."""
    effect = Effect("ui_stagepoint_fx", 0.8)
    arrow = Drawing.centred(60, 60, path("M-11-24H11V-2H24L0 24L-24-2H-11Z", linear(tint(YELLOW), ORANGE)), scale=1.5)
    effect.layer(arrow, (0, -42)).move(0, y=0).move(0.4, y=-16).move(0.8, y=0)
    return effect


def prop(name, still, moving, at, **sway):
    """Something beside a rival, with a part that moves to and fro."""
    effect = Effect(name, 1.6)
    effect.layer(Drawing.within(-50, -130, 50, 12, ellipse(0, 0, 26, 7, INK, ink=0, opacity=0.2), still))
    rest = {channel: 1 if channel.startswith("scale") else 0 for channel in sway}
    effect.layer(Drawing.centred(110, 60, moving), at).move(0, **rest).move(0.8, **sway).move(1.6, **rest)
    return effect


def props():
    pennant = [path("M0-18Q24-24 50-16L40 0L50 16Q24 10 0 18Z", PURPLE, ink=3),
               group(glyphs.skull(), at=(20, -2), scale=0.24)]
    radio = [line("M-14-28v-8h28v8", INK, 3), rect(-24, -28, 48, 28, RED, 5, ink=3),
             [circle(x, -14, 7, PAPER, ink=3) for x in (-11, 11)]]
    return [prop("stage_prop_flag", tube("M0 0V-112", WOOD, 4, ink=2.5), pennant, (2, -92), scaleX=0.82, rotation=5),
            prop("stage_prop_radio", radio, group(glyphs.note(), scale=0.24), (16, -52), y=-10, rotation=16)]


def star_landing():
    return (Effect("result_star01", 0.7).glow(YELLOW, 130).ring(WHITE, 110, end=0.45, width=8)
            .pop(gold_star(140), end=0.4, spin=15).burst(spark(YELLOW, 13), count=10, distance=140).event(0.4, "next"))


def card_turning():
    return Effect("reward_item_effect", 0.4).pop(pow_star(YELLOW, 90), end=0.25).burst(spark(WHITE, 14), 8, 140)


def build(art):
    art.sheet("Img/ui/stages.plist", frames())
    for effect in (pointer(), *props()):
        art.effect(effect, loop=True)
    art.effect(star_landing(), sound="result_star")
    art.effect(card_turning(), sound="reward_card")
    art.sound("sound/result_star.ogg", Sound().run("G5 C6 G6", step=0.05, ring=0.45, timbre="bell"))
    art.sound("sound/reward_card.ogg", Sound(peak=0.4).noise("C7", 0.06).tone("C6", 0.12, at=0.03, to="G6"))
    for key in GUIDES:
        art.skeleton(f"Img/ui/effect/guide_{key}", portrait(f"talk_{key}", SPEAKERS[key]))
