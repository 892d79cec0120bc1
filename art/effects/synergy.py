"""The backdrop of the synergy and team-skill screens, and the light behind a character on show."""

from artkit.draw import NAVY, WHITE, YELLOW, Drawing, path, polar, radial
from artkit.effects import Effect


def turning_rays(effect, count, paint, **setup):
    """Adds a wheel of rays, which turns by one ray in each loop."""
    step = 360 / count
    wedges = " ".join("M0 0L{:.1f} {:.1f}L{:.1f} {:.1f}Z".format(*polar(200, step * ray), *polar(200, step * (ray + 0.5)))
                      for ray in range(count))
    wheel = effect.layer(Drawing.centred(400, 400, path(wedges, paint, ink=0)), **setup)
    wheel.move(0, rotation=0).move(effect.duration, "linear", rotation=step)
    return effect


def build(art):
    backdrop = Effect("handsome_bg", 6).veil(NAVY, (0, 1))
    art.effect(turning_rays(backdrop, 16, radial((WHITE, 0.25), (WHITE, 0)), scaleX=5, scaleY=5), loop=True)
    backlight = Effect("char_intensify_backlight", 2)
    art.effect(turning_rays(backlight, 12, radial((YELLOW, 0.8), (YELLOW, 0.25), (YELLOW, 0))), loop=True)
