"""Effects of the battle HUDs: a skill's readiness, the cut-in, the versus gauges and the game-over screen."""

import random

from artkit.draw import (BLUE, INK, NAVY, ORANGE, PAPER, RED, SKY, WHITE, YELLOW, Drawing, blur, line, linear, rect, text)
from artkit.effects import Effect, dash, pow_star, puff, spark

STRIP_WIDTH = 3200
STRIP_HEIGHT = 150
VERSUS_BAR = (460, 28)


def ready_frame():
    """A shining rim for a skill's icon."""
    def rim(colour, width):
        return rect(-51, -51, 102, 102, "none", radius=19, stroke=colour, ink=width)

    return Drawing.centred(160, 160, blur(8, rim(YELLOW, 20)), rim(YELLOW, 9), rim(WHITE, 3))


def skill_ready():
    """The flash when a skill becomes ready, the loop while it is, and the puff when it has been used."""
    flash = Effect("inplay_skill_ready1", 0.4).glow(WHITE, 100).burst(spark(YELLOW, 13), count=8, distance=105)
    flash.layer(ready_frame(), end=0.4).move(0, scale=1.7).move(0.25, "out", scale=1).fade(0, 0).fade(0.15, 1)

    loop = Effect("inplay_skill_ready2", 0.9)
    for _ in range(2):  # The game shows it translucent, and it should still stand out.
        loop.layer(ready_frame()).move(0, scale=1).move(0.45, scale=1.08).move(0.9, scale=1)
    tag = Drawing.centred(124, 44, rect(-56, -16, 112, 32, YELLOW, radius=10), text("READY", 0, 0, 27, INK, ink=0))
    for _ in range(3):
        loop.layer(tag, (0, -60)).move(0, y=0).move(0.45, y=-6).move(0.9, y=0)

    used = Effect("inplay_skill_ready3", 0.3).ring(SKY, 80, width=8)
    return flash, loop, used


def cut_in():
    """A strip that snaps open, with speed lines and a shout."""
    seconds = 1
    effect = Effect("fx_bg_skill_cutin", seconds)
    half = STRIP_HEIGHT / 2
    band = Drawing.centred(16, STRIP_HEIGHT + 24, rect(-20, -half - 12, 40, STRIP_HEIGHT + 24, INK, ink=0),
                           rect(-20, -half - 7, 40, STRIP_HEIGHT + 14, YELLOW, ink=0),
                           rect(-20, -half, 40, STRIP_HEIGHT, linear(NAVY, BLUE, NAVY), ink=0))
    strip = effect.layer(band, end=seconds, scaleX=STRIP_WIDTH / 16)
    strip.move(0, scaleY=0).move(0.1, "out", scaleY=1).move(0.86, scaleY=1).move(seconds, "in", scaleY=0)

    chance = random.Random(7)
    streak = Drawing.centred(270, 8, line("M-130 0h260", WHITE, 4, opacity=0.55))
    for index in range(22):
        start = 0.08 + index * 0.024
        layer = effect.layer(streak, (0, chance.uniform(10 - half, half - 10)), start, start + 0.26)
        layer.move(start, x=-900).move(start + 0.26, "linear", x=900)

    effect.pop(pow_star(ORANGE, 105), (230, 0), start=0.1, end=0.9, spin=20)
    return effect.banner("SKILL!", YELLOW, size=84, at=(230, 0), start=0.04, end=0.94, band=None)


def low_hp(name):
    width, height = VERSUS_BAR
    rim = rect(-width / 2 - 3, -height / 2 - 3, width + 6, height + 6, "none", radius=10, stroke=RED, ink=5)
    effect = Effect(name, 0.8)
    effect.layer(Drawing.centred(width + 44, height + 44, blur(5, rim), rim)).fade(0, 0.15).fade(0.4, 1).fade(0.8, 0.15)
    return effect


def gauge_damage():
    effect = Effect("ui_fx_hpgauge_damage", 0.3).event(0.05, "damage")
    return effect.pop(pow_star(YELLOW, 24)).burst(dash(WHITE, 14), count=6, distance=42)


def morale_spark():
    effect = Effect("ui_fx_moralgauge_idle", 0.8)
    effect.layer(spark(SKY, 12)).move(0, scale=0.7).move(0.4, scale=1.15).move(0.8, scale=0.7)
    return effect


def result_lose():
    """Dust and loose pages, as the title of the game-over screen lands."""
    page = Drawing.centred(40, 32, rect(-16, -12, 32, 24, PAPER, ink=2), line("M-9-4h18M-9 4h12", NAVY, 2))
    effect = Effect("result_lose", 1.3).ring(SKY, 380, end=0.5, width=8, flatten=0.35)
    return effect.burst(puff("#8b92ad", 20), count=10, distance=330, end=0.8).burst(page, count=9, distance=430)


def build(art):
    flash, loop, used = skill_ready()
    for effect in (flash, used, cut_in(), gauge_damage(), result_lose()):
        art.effect(effect)
    for effect in (loop, low_hp("ui_fx_allygauge_lowhp_idle"), low_hp("ui_fx_enermygauge_lowhp_idle"), morale_spark()):
        art.effect(effect, loop=True)
