"""The drawing kit: the palette, inked shapes and text, as pieces of SVG.

Coordinates are SVG's: pixels, y down, angles in degrees clockwise. A shape is a string; wherever shapes are
taken, nested lists of them and None are fine too. Every shape has an ink outline `ink` pixels wide (0 for
none); other keywords become SVG attributes (`opacity=0.5`, `stroke=WHITE`, `stroke_dasharray="4 4"`).
"""

import copy
import hashlib
import math
import re
from html import escape
from pathlib import Path

INK = "#1d2233"
CHALKBOARD = "#23483f"
PAPER = "#f7f1e1"
NAVY = "#27386b"
YELLOW = "#ffc93c"
RED = "#e8483f"
BLUE = "#3d8bf2"
GREEN = "#4fb860"
ORANGE = "#f58a33"
PURPLE = "#9162d9"
PINK = "#f47fb0"
TEAL = "#2fb8ac"
SKY = "#9edcf7"
WOOD = "#b97c48"
GREY = "#9aa1b2"
WHITE = "#ffffff"

OUTLINE = 4
FONT = "Noto Sans"


class Drawing:
    """Shapes on a canvas. `origin` is where the shapes' (0, 0) lies on it; `scale` is pixels for each unit."""

    def __init__(self, width, height, *shapes, origin=(0, 0), scale=1):
        self.width = math.ceil(width * scale)
        self.height = math.ceil(height * scale)
        self.origin = origin
        self.scale = scale
        self.markup = join(shapes)

    @classmethod
    def centred(cls, width, height, *shapes, scale=1):
        """A canvas with (0, 0) in its middle."""
        return cls(width, height, shapes, origin=(width / 2, height / 2), scale=scale)

    @classmethod
    def within(cls, left, top, right, bottom, *shapes, scale=1):
        """A canvas that shows this box of the shapes' plane."""
        return cls(right - left, bottom - top, shapes, origin=(-left, -top), scale=scale)

    @classmethod
    def load(cls, path):
        """An SVG file whose root element gives its width and height in pixels."""
        markup = Path(path).read_text(encoding="utf-8")
        root = re.search(r"<svg\b[^>]*>", markup)
        size = root and [re.search(rf'\s{side}="([\d.]+)(px)?"', root[0]) for side in ("width", "height")]
        if not size or not all(size):
            raise ValueError(f"{path}: the <svg> element needs a width and a height in pixels")
        return cls(float(size[0][1]), float(size[1][1]), markup[root.start():])

    def wordless(self):
        """A copy without its lettering, for where writing would read backwards, as in a mirror; None when it has none."""
        markup = re.sub(r"<text\b[^>]*>.*?</text>", "", self.markup, flags=re.S)
        if markup == self.markup:
            return None
        plain = copy.copy(self)
        plain.markup = markup
        return plain

    def document(self):
        view = _numbers(-self.origin[0], -self.origin[1], self.width / self.scale, self.height / self.scale)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'viewBox="{view}">{self.markup}</svg>')


def join(shapes):
    """Flattens shapes, lists of shapes and None into one piece of markup."""
    if not shapes:
        return ""
    return shapes if isinstance(shapes, str) else "".join(join(shape) for shape in shapes)


# Colours


def mix(colour, other, amount):
    """The "#rrggbb" colour that lies `amount` (0 to 1) of the way from `colour` to `other`."""
    pairs = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(a + (b - a) * amount) for a, b in pairs).hex()


def shade(colour, amount=0.25):
    """The colour in shadow."""
    return mix(colour, "#2a1f4d", amount)


def tint(colour, amount=0.35):
    """The colour in light."""
    return mix(colour, WHITE, amount)


class Gradient:
    """A fill. Each stop is a colour or (colour, opacity); they are spread evenly."""

    def __init__(self, tag, geometry, stops):
        stops = [(stop, 1) if isinstance(stop, str) else stop for stop in stops]
        body = "".join(f'<stop offset="{index / (len(stops) - 1):.3f}" stop-color="{colour}" stop-opacity="{alpha}"/>'
                       for index, (colour, alpha) in enumerate(stops))
        self.identifier = _identifier(tag + geometry + body)
        self.definition = f'<{tag} id="{self.identifier}" {geometry}>{body}</{tag}>'


def linear(*stops, horizontal=False):
    """A gradient from top to bottom, or from left to right."""
    return Gradient("linearGradient", 'x2="1" y2="0"' if horizontal else 'x2="0" y2="1"', stops)


def radial(*stops):
    """A gradient from the middle outwards."""
    return Gradient("radialGradient", "", stops)


# Shapes


def rect(x, y, width, height, fill, radius=0, **style):
    return _shape("rect", fill, x=x, y=y, width=width, height=height, rx=radius, **style)


def circle(x, y, radius, fill, **style):
    return _shape("circle", fill, cx=x, cy=y, r=radius, **style)


def ellipse(x, y, radius_x, radius_y, fill, **style):
    return _shape("ellipse", fill, cx=x, cy=y, rx=radius_x, ry=radius_y, **style)


def path(outline, fill, **style):
    """A shape from SVG path data."""
    return _shape("path", fill, d=outline, **style)


def polygon(points, fill, **style):
    return path("M" + "L".join(_numbers(*point) for point in points) + "Z", fill, **style)


def star(x, y, radius, fill, points=5, inner=0.5, **style):
    """A star with one point straight up; many points and a larger `inner` make a comic burst."""
    corners = [polar(radius * (inner if index % 2 else 1), 180 * index / points - 90, x, y)
               for index in range(2 * points)]
    return polygon(corners, fill, **style)


def line(outline, colour=INK, width=OUTLINE, **style):
    """An open stroke along SVG path data."""
    return path(outline, "none", ink=width, stroke=colour, **style) if width else ""


def tube(outline, colour, width, ink=OUTLINE):
    """A thick stroke with an ink outline: a handle, a limb, a ribbon."""
    return line(outline, INK, width + 2 * ink) + line(outline, colour, width)


def text(words, x, y, size, fill=WHITE, ink=OUTLINE, anchor="middle", **style):
    """Bold lettering whose capitals are centred on `y`."""
    return _shape("text", fill, ink=2 * ink, body=escape(words), x=x, y=y + size * 0.36, font_size=size,
                  font_family=FONT, font_weight="bold", text_anchor=anchor, paint_order="stroke", **style)


def polar(radius, degrees, x=0, y=0):
    """The point at that distance and angle from (x, y); 0 degrees is to the right."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


# Combining shapes


def group(*shapes, at=(0, 0), rotate=0, scale=1, **style):
    """Scales (by a number or an x, y pair), then rotates, then moves the shapes."""
    scale = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({_numbers(*at)}) rotate({_numbers(rotate)}) scale({_numbers(*scale)})"
    return f"<g{_attributes(transform=transform, **style)}>{join(shapes)}</g>"


def clip(window, *shapes):
    """The shapes, only where the plain shapes of `window` are."""
    window = join(window)
    identifier = _identifier(window)
    return f'<clipPath id="{identifier}">{window}</clipPath><g clip-path="url(#{identifier})">{join(shapes)}</g>'


def cel(outline, colour, *details, depth=(4, 5), ink=OUTLINE):
    """A cel-shaded path: lit from above, a rim of shadow `depth` wide, `details` kept inside, inked on top."""
    lit = group(path(outline, colour, ink=0), at=(-depth[0], -depth[1]))
    return (path(outline, shade(colour), ink=0) + clip(path(outline, colour, ink=0), lit, details)
            + line(outline, INK, ink))


def blur(radius, *shapes):
    """The shapes out of focus, for glows and soft shadows."""
    identifier = _identifier(f"blur{radius}")
    return (f'<filter id="{identifier}" x="-1" y="-1" width="3" height="3"><feGaussianBlur stdDeviation="{radius}"/>'
            f'</filter><g filter="url(#{identifier})">{join(shapes)}</g>')


def _shape(tag, fill, ink=OUTLINE, body="", **attributes):
    definition = ""
    if isinstance(fill, Gradient):
        definition, fill = fill.definition, f"url(#{fill.identifier})"
    if ink:
        attributes = {"stroke": INK, "stroke_width": ink, "stroke_linejoin": "round", "stroke_linecap": "round",
                      **attributes}
    return f"{definition}<{tag}{_attributes(fill=fill, **attributes)}>{body}</{tag}>"


def _attributes(**attributes):
    return "".join(f' {name.replace("_", "-")}="{_numbers(value) if isinstance(value, float) else value}"'
                   for name, value in attributes.items())


def _numbers(*values):
    return " ".join(f"{round(value, 3):g}" for value in values)


def _identifier(content):
    return "d" + hashlib.sha256(content.encode()).hexdigest()[:10]
