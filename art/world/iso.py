"""Isometric shapes. On the ground, u runs to the lower right and v to the lower left; a tile reaches TILE each way."""

from artkit.draw import INK, ellipse, line, polygon, shade, tint

TILE = 64
LINE = 3


def point(u, v, height=0):
    return u - v, (u + v) / 2 - height


def face(corners, colour, ink=LINE, **style):
    return polygon([point(*corner) for corner in corners], colour, ink=ink, **style)


def plot(reach, colour, height=0, **style):
    """A square of ground around the origin."""
    return face([(u * reach, v * reach, height) for u, v in ((-1, -1), (1, -1), (1, 1), (-1, 1))], colour, **style)


def shadow(x, y, radius):
    return ellipse(x, y, radius, radius * 0.38, INK, ink=0, opacity=0.25)


class Block:
    """A box that stands on (u, v) to (u2, v2). Its left wall faces along v, and its right wall along u."""

    def __init__(self, u, v, u2, v2, height, base=0):
        self.u, self.v, self.u2, self.v2, self.base, self.top = u, v, u2, v2, base, base + height

    def walls(self, colour, roof=None):
        u, v, u2, v2, top = self.u, self.v, self.u2, self.v2, self.top
        return [self.patch("left", 0, 1, 0, top - self.base, colour, LINE),
                self.patch("right", 0, 1, 0, top - self.base, shade(colour), LINE),
                face([(u, v, top), (u2, v, top), (u2, v2, top), (u, v2, top)], roof or tint(colour))]

    def on_wall(self, side, share, height):
        """The corner at a share of a wall's width, from its left on the screen."""
        if side == "left":
            return self.u + (self.u2 - self.u) * share, self.v2, self.base + height
        return self.u2, self.v2 + (self.v - self.v2) * share, self.base + height

    def patch(self, side, start, end, bottom, top, colour, ink=2):
        corners = ((start, bottom), (end, bottom), (end, top), (start, top))
        return face([self.on_wall(side, *corner) for corner in corners], colour, ink)

    def windows(self, colour, left, right, floors):
        storey = (self.top - self.base) / floors
        return [self.patch(side, (index + 0.25) / count, (index + 0.75) / count, (floor + 0.3) * storey,
                           (floor + 0.75) * storey, colour, 1.5)
                for side, count in (("left", left), ("right", right)) for index in range(count)
                for floor in range(floors)]

    def roof(self, colour, rise, eaves=4):
        """Hipped, with its ridge along the longer side."""
        u, v, u2, v2, top = self.u - eaves, self.v - eaves, self.u2 + eaves, self.v2 + eaves, self.top
        inset = min(u2 - u, v2 - v) / 2
        far, near = (u + inset, v + inset, top + rise), (u2 - inset, v2 - inset, top + rise)
        left_end, right_end = (far, near) if u2 - u >= v2 - v else (near, far)
        return [face([(u, v, top), (u2, v, top), right_end, far], colour),
                face([(u, v, top), (u, v2, top), left_end, far], tint(colour, 0.2)),
                face([(u, v2, top), (u2, v2, top), near, left_end], colour),
                face([(u2, v2, top), (u2, v, top), right_end, near], shade(colour))]

    def summit(self, rise=0):
        return point((self.u + self.u2) / 2, (self.v + self.v2) / 2, self.top + rise)


def pennant(x, y, colour, size=24):
    return [line(f"M{x} {y}v{-size * 1.2}", INK, LINE),
            polygon([(x, y - size * 1.2), (x + size, y - size * 0.9), (x, y - size * 0.55)], colour, ink=2)]
