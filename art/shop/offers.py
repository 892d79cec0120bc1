"""The posters of the first-purchase event and of the offers that levels open."""

from artkit.draw import BLUE, NAVY, ORANGE, PURPLE, RED, TEAL, YELLOW, Drawing, group, rect, star, text, tint

from art.icons import glyphs as g

POSTERS = {
    "first_purchase": ("First Purchase Gift", PURPLE, (g.gem(), g.gift(), g.coin())),
    "level_offer_builder": ("Builder's Kit", ORANGE, (g.stone(RED), g.hammer(), g.stone(BLUE))),
    "level_offer_scout": ("Scout's Kit", TEAL, (g.gem(), g.cards(), g.binoculars())),
}


def poster(title, colour, glyphs):
    left, middle, right = glyphs
    return Drawing.centred(640, 360, rect(-316, -176, 632, 352, colour, 20),
                           star(0, 40, 132, tint(colour), points=14, inner=0.75, ink=0),
                           group(left, at=(-205, 50), rotate=-12, scale=1.3),
                           group(right, at=(205, 50), rotate=12, scale=1.3), group(middle, at=(0, 40), scale=1.9),
                           rect(-250, -158, 500, 64, NAVY, 14), text(title, 0, -126, 40, YELLOW))


def build(art):
    for name, contents in POSTERS.items():
        art.picture(f"Img_etc/{name}.png", poster(*contents))
