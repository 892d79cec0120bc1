"""Effects of the screen itself: the mark of a touch and the fade between scenes."""

from artkit.draw import PAPER, WHITE, YELLOW
from artkit.effects import Effect, spark

FADE_SECONDS = 0.3


def build(art):
    touch = Effect("touch_screen", 0.4).glow(WHITE, 40, end=0.25).ring(WHITE, 38).burst(spark(YELLOW), count=5,
                                                                                        distance=54)
    art.skeleton("Img/ui/effect/touch_screen", touch.skeleton)

    cover = Effect("screen_change_white_fade-in", FADE_SECONDS).veil(PAPER, (0, 0), (FADE_SECONDS, 1))
    reveal = Effect("screen_change_white_fade-out", FADE_SECONDS, cover.skeleton).veil(PAPER, (0, 1), (FADE_SECONDS, 0))
    for fade in (cover, reveal):
        fade.event(FADE_SECONDS, "done")
    art.skeleton("Img/ui/effect/screen_change", cover.skeleton)
