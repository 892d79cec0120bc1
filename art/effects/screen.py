"""Effects of the screen itself: the mark of a touch, the fade between scenes, the guide's finger and the warnings."""

from artkit.draw import (INK, NAVY, PAPER, RED, TEAL, WHITE, YELLOW, Drawing, circle, group, line, linear, path, rect,
                         shade)
from artkit.effects import Effect, spark

FADE_SECONDS = 0.3
HALF_WIDTH, HALF_HEIGHT = 640, 360


def fades():
    cover = Effect("screen_change_white_fade-in", FADE_SECONDS).veil(PAPER, (0, 0), (FADE_SECONDS, 1))
    reveal = Effect("screen_change_white_fade-out", FADE_SECONDS, cover.skeleton).veil(PAPER, (0, 1), (FADE_SECONDS, 0))
    return [fade.event(FADE_SECONDS, "done") for fade in (cover, reveal)]


def hand():
    """A gloved hand in a blazer's sleeve, whose fingertip is the origin."""
    glove = ("M-10 10a10 10 0 0 1 20 0v26a9 9 0 0 1 17 3a8.5 8.5 0 0 1 16 4a8 8 0 0 1 15 5v20c0 12-6 18-9 24h-48"
             "c-6-9-18-19-27-32c-6-10 6-17 16-4z")
    return Drawing.within(-10, -10, 125, 125, group(
        path(glove, WHITE),
        line("M10 36v14M27 39v12M43 43v10", INK, 3),
        rect(-5, 90, 60, 22, NAVY, radius=5),
        circle(44, 101, 4, YELLOW, ink=0),
        rotate=-28, scale=0.8), scale=2)


def finger():
    """Taps the origin once in each pass."""
    effect = Effect("ui_icon_tutofinger", 0.9).ring(YELLOW, 52, start=0.3, end=0.85, width=9)
    effect.ring(WHITE, 32, start=0.36, end=0.8)
    tap = effect.layer(hand())
    tap.move(0, x=18, y=26, scale=1).move(0.3, "in", x=0, y=0, scale=0.9).move(0.45, x=0, y=0, scale=0.9)
    tap.move(0.9, x=18, y=26, scale=1)
    return effect


def drag(name, start, end):
    """Presses at x `start`, slides to x `end` and lets go, once in each pass. A ring marks where the finger goes down
    and one where it lets go."""
    effect = Effect(name, 1.8).ring(YELLOW, 44, at=(start, 0), start=0.3, end=0.8, width=8)
    effect.ring(WHITE, 44, at=(end, 0), start=1.2, end=1.7, width=8)
    slide = effect.layer(hand())
    slide.move(0, x=start + 18, y=26, scale=1).move(0.3, "in", x=start, y=0, scale=0.9)
    slide.move(0.4, x=start, y=0, scale=0.9).move(1.2, x=end, y=0, scale=0.9).move(1.35, x=end, y=0, scale=0.9)
    slide.move(1.55, x=end + 18, y=26, scale=1).move(1.8, x=start + 18, y=26, scale=1)
    slide.fade(0, 0).fade(0.15, 1).fade(1.5, 1).fade(1.65, 0)
    return effect


def edge_pulse(name, colour, seconds, strength):
    """Light that throbs along the four edges of the screen and leaves its middle clear."""
    effect = Effect(name, seconds)
    depth = 80
    light = linear((shade(colour, 0.1), 0.95), (colour, 0.35), (colour, 0))
    edges = (((0, -HALF_HEIGHT), 0, HALF_WIDTH), ((0, HALF_HEIGHT), 180, HALF_WIDTH),
             ((-HALF_WIDTH, 0), -90, HALF_HEIGHT), ((HALF_WIDTH, 0), 90, HALF_HEIGHT))
    strip = Drawing.within(-32, 0, 32, depth, rect(-40, 0, 80, depth, light, ink=0))
    for at, rotation, half_length in edges:
        edge = effect.layer(strip, at, rotation=rotation, scaleX=1.05 * half_length / 32)
        edge.fade(0, 0.1).fade(seconds * 0.35, strength, "smooth").fade(seconds, 0.1, "smooth")
    return effect


def build(art):
    touch = Effect("touch_screen", 0.4).glow(WHITE, 40, end=0.25).ring(WHITE, 38)
    art.effect(touch.burst(spark(YELLOW), count=5, distance=54), layer="ui", keep=True, pool=6)
    for fade in fades():
        art.effect(fade, key="Img/ui/effect/screen_change", keep=True)
    art.effect(finger(), loop=True)
    # The lessons of the first stage: from a fighter to an empty spot, and from the spot where the first one left him
    # onto an enemy, so that the finger presses on a fighter both times.
    art.effect(drag("ui_icon_tutodrag", 0, 240), loop=True)
    art.effect(drag("ui_icon_tutodrag_onto", -380, 0), loop=True)
    art.effect(Effect("gqfx_rebutton_idle", 1.2).glow(YELLOW, 70).burst(spark(YELLOW), count=6, distance=72), loop=True)
    art.effect(edge_pulse("world_warning_action", RED, 1.2, 0.9), loop=True)
    art.effect(edge_pulse("world_alliance_action", TEAL, 2.4, 0.6), loop=True)
