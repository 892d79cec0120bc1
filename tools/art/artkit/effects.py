"""The effects kit: a few calls make an effect's skeleton.

    hit = Effect("hit", 0.3).ring(YELLOW, 50).burst(spark(WHITE), count=8, distance=70).event(0.1, "attack")
    art.skeleton("Img/ui/effect/hit", hit.skeleton)

Everything is placed around (0, 0), y down. Times are seconds; `start` and `end` default to the effect's own. What
the ready-made parts show has gone by their `end`, so that an effect whose node stays leaves nothing behind.
"""

import random

from .draw import INK, WHITE, Drawing, circle, group, line, path, polar, radial, rect, star, text
from .skeleton import Skeleton

SCREEN_COVER = 8192  # The side of a square that covers any screen from any point of it.


def spark(colour, radius=9):
    """A twinkle, for bursts."""
    return Drawing.centred(2 * radius + 6, 2 * radius + 6, star(0, 0, radius, colour, points=4, inner=0.4, ink=2))


def dash(colour, length=26):
    """A speed line that points right, for bursts."""
    return Drawing.centred(length + 10, 12, line(f"M{-length / 2} 0h{length}", colour, 5))


def puff(colour, radius=14):
    """A ball of smoke or dust, for bursts."""
    side = 2 * radius + 6
    return Drawing.centred(side, side, circle(0, 0, radius, colour, ink=2.5),
                           circle(-radius / 3, -radius / 3, radius / 3, WHITE, ink=0, opacity=0.6))


def pow_star(colour, radius):
    """The jagged flash of a comic's punch."""
    side = 2 * radius + 8
    return Drawing.centred(side, side, star(0, 0, radius, colour, points=9, inner=0.55, ink=3),
                           star(0, 0, radius * 0.58, WHITE, points=9, inner=0.55, ink=0))


class Layer:
    """One picture of an effect, to be keyed by hand."""

    def __init__(self, animation, name):
        self._animation = animation
        self._name = name

    def move(self, time, ease="smooth", **channels):
        """Keys x, y, rotation, scale, scaleX or scaleY, relative to where the layer was put."""
        self._animation.move(self._name, time, ease, **channels)
        return self

    def fade(self, time, alpha, ease="linear"):
        self._animation.fade(self._name, time, alpha, ease)
        return self


class Effect:
    """One animation, named as the effect is. Effects that are given the same `skeleton` share its file."""

    def __init__(self, name, duration, skeleton=None):
        self.name = name
        self.duration = duration
        self.skeleton = skeleton or Skeleton()
        self.animation = self.skeleton.animation(name, duration)
        self._random = random.Random(name)

    def event(self, time, name, string=""):
        self.animation.event(time, name, string)
        return self

    def layer(self, drawing, at=(0, 0), start=0, end=None, additive=False, **setup):
        """Puts a drawing in front of the earlier ones. Without an `end` it stays, as the layers of a loop should."""
        name = f"{self.name}.{len(self.skeleton.slots)}"
        self.skeleton.slot(name, self.skeleton.bone(name, "root", *at, **setup), additive=additive)
        self.animation.show(name, start, self.skeleton.image(name, drawing))
        if end is not None:
            self.animation.show(name, end, None)
        return Layer(self.animation, name)

    def pop(self, drawing, at=(0, 0), start=0, end=None, spin=0):
        """A drawing that springs up, holds and fades."""
        layer, time = self._timed(drawing, at, start, end)
        layer.move(time(0), scale=0.3, rotation=0).move(time(0.3), "back", scale=1).move(time(1), "out", scale=1.12,
                                                                                         rotation=spin)
        layer.fade(time(0.6), 1).fade(time(1), 0)
        return self

    def ring(self, colour, radius, at=(0, 0), start=0, end=None, width=6, flatten=1):
        """A widening circle; `flatten` below 1 lays it on the ground."""
        side = 2 * radius + width + 2
        layer, time = self._timed(Drawing.centred(side, side, circle(0, 0, radius, "none", stroke=colour, ink=width)),
                                  at, start, end, scaleY=flatten)
        layer.move(time(0), scale=0.15).move(time(1), "out", scale=1).fade(time(0.4), 1).fade(time(1), 0)
        return self

    def glow(self, colour, radius, at=(0, 0), start=0, end=None):
        """Light that swells and dies away."""
        light = circle(0, 0, radius, radial(colour, (colour, 0.45), (colour, 0)), ink=0)
        layer, time = self._timed(Drawing.centred(2 * radius, 2 * radius, light, scale=64 / radius), at, start, end,
                                  additive=True)
        layer.move(time(0), scale=0.5).move(time(1), "out", scale=1).fade(time(0), 0).fade(time(0.2), 1).fade(time(1),
                                                                                                              0)
        return self

    def burst(self, drawing, count, distance, at=(0, 0), start=0, end=None, direction=-90, spread=360):
        """Copies of a drawing that fly apart over `spread` degrees around `direction`, turned the way they go."""
        for index in range(count):
            angle = direction + spread * ((index + self._random.uniform(0.25, 0.75)) / count - 0.5)
            x, y = polar(distance * self._random.uniform(0.75, 1), angle)
            layer, time = self._timed(drawing, at, start, end, rotation=angle)
            layer.move(time(0), x=x / 5, y=y / 5, scale=0.6).move(time(1), "out", x=x, y=y)
            layer.move(time(0.35), "out", scale=self._random.uniform(0.85, 1.15)).move(time(1), "in", scale=0)
        return self

    def slash(self, colour, radius, at=(0, 0), start=0, end=None, rotation=0):
        """A crescent that sweeps clockwise past the right side."""
        crescent = group(path("M20 -98C130 -70 130 70 20 98C92 50 92 -50 20 -98Z", colour, ink=0),
                         path("M48 -76C118 -44 118 44 48 76C100 36 100 -36 48 -76Z", WHITE, ink=0), scale=radius / 100)
        layer, time = self._timed(Drawing.within(0, -radius, radius * 1.1, radius, crescent), at, start, end,
                                  rotation=rotation)
        layer.move(time(0), rotation=-55, scale=0.8).move(time(1), "out", rotation=35,
                                                          scale=1.05).fade(time(0.45), 1).fade(time(1), 0)
        return self

    def banner(self, words, colour, size=110, at=(0, 0), start=0, end=None, band=INK):
        """Lettering that slams down on a band across the screen (None for no band), holds and flies off."""
        if band:
            strip, time = self._timed(_block(band), at, start, end, scaleX=SCREEN_COVER, scaleY=size * 1.45)
            strip.fade(time(0), 0.8).move(time(0), scaleY=0).move(time(0.12), "out", scaleY=1)
            strip.move(time(0.88), scaleY=1).move(time(1), "in", scaleY=0)
        style = {"ink": size / 14, "font_style": "italic"}
        lettering = Drawing.centred(size * (0.8 * len(words) + 0.6), size * 1.5,
                                    text(words, size / 22, size / 14, size, INK, **style),
                                    text(words, 0, 0, size, colour, **style))
        layer, time = self._timed(lettering, at, start, end, rotation=-3)
        layer.move(time(0), scale=2.6).move(time(0.14), "in", scale=0.92).move(time(0.22), "out", scale=1)
        layer.move(time(0.84), "linear", scale=1.06, x=0).move(time(1), "in", x=size * 5)
        layer.fade(time(0), 0).fade(time(0.1), 1).fade(time(0.88), 1).fade(time(1), 0)
        return self

    def veil(self, colour, *keys):
        """Covers the whole screen, by (time, alpha) keys. It stays as the last key leaves it."""
        layer = self.layer(_block(colour), scaleX=SCREEN_COVER, scaleY=SCREEN_COVER)
        for time, alpha in keys:
            layer.fade(time, alpha)
        return self

    def _timed(self, drawing, at, start, end, **options):
        """A layer that is gone at its end, and the function from a share of its life to the time."""
        end = self.duration if end is None else end
        return self.layer(drawing, at, start, end, **options), lambda share: start + (end - start) * share


def _block(colour):
    """A unit square, with pixels enough that stretching it leaves the soft edge thin."""
    return Drawing.centred(1, 1, rect(-1, -1, 2, 2, colour, ink=0), scale=64)
