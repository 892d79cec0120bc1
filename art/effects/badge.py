"""The mark for "something new" on a button or a tab."""

from artkit.draw import RED, WHITE, Drawing, circle, rect
from artkit.effects import Effect


def build(art):
    effect = Effect("ui_fx_newalarm_idle", 1.6).ring(RED, 26, end=0.6, width=4)
    mark = effect.layer(Drawing.centred(36, 36, circle(0, 0, 14, RED), rect(-2.5, -9, 5, 11, WHITE, radius=2.5, ink=0),
                                        circle(0, 7, 2.8, WHITE, ink=0), scale=2))
    mark.move(0, scale=1).move(0.15, "out", scale=1.25).move(0.45, scale=1).move(1.6, scale=1)
    # One for each button that can wear it at once: the HUD's alone has more than ten, and a full pool would move a
    # mark from one button to another.
    art.effect(effect, loop=True, keep=True, pool=40)
