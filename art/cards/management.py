"""The marks of the management screens: the arrows by which a comparison says whether a stat rises or falls."""

from artkit.draw import GREEN, RED, Drawing, polygon

ARROW = [(0, -13), (12, 1), (5, 1), (5, 13), (-5, 13), (-5, 1), (-12, 1)]


def arrow(colour, up):
    points = [(x, y if up else -y) for x, y in ARROW]
    return Drawing.centred(32, 32, polygon(points, colour, ink=2.5))


def build(art):
    art.sheet("Img/ui/management.plist", {
        "change_arrow_up.png": arrow(GREEN, True),
        "change_arrow_down.png": arrow(RED, False),
    })
