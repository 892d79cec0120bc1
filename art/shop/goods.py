"""The shop's goods and page pictures, the attendance backdrops and the gem of the fund rewards."""

from artkit.draw import BLUE, GREEN, NAVY, ORANGE, PINK, PURPLE, RED, TEAL, YELLOW, Drawing, group, rect, star, text, tint

from art.icons import glyphs as g
from art.shop.offers import poster

# Goods id: title, colour and three glyphs, as on the first-purchase poster.
GOODS = {
    1001: ("Lunch Pass", ORANGE, (g.coin(), g.gem(), g.coin())),
    2001: ("Freshman Kit", PURPLE, (g.gem(), g.gift(), g.coin())),
    2002: ("Builder's Kit", ORANGE, (g.stone(RED), g.hammer(), g.stone(BLUE))),
    2003: ("Explorer's Kit", GREEN, (g.shield(), g.binoculars(), g.shoe())),
    2004: ("Scout's Kit", TEAL, (g.gem(), g.cards(), g.binoculars())),
    3001: ("Pocket of Gems", PINK, (g.gem(), g.gem(), g.gem())),
    3002: ("Pencil Case of Gems", PINK, (g.pencil(), g.gem(), g.gem())),
    3003: ("Briefcase of Gems", BLUE, (g.gem(), g.briefcase(), g.gem())),
    3004: ("Locker of Gems", PURPLE, (g.gem(), g.sack(g.gem()), g.gem())),
    4001: ("Growth Fund", GREEN, (g.coin(), g.trophy(), g.coin())),
    4002: ("Attendance Fund", BLUE, (g.coin(), g.bell(), g.coin())),
    # What the confirmation shows of every transfer student.
    5001: ("Transfer Student", NAVY, (g.name_tag(), g.person(), g.train())),
}

# Page number: the colour of its backdrop.
PAGES = {0: PURPLE, 1: TEAL, 2: BLUE, 3: ORANGE, 4: GREEN, 5: PINK, 6: NAVY}

# The three attendance calendars.
CALENDARS = (BLUE, ORANGE, GREEN)


def backdrop(width, height, colour):
    shapes = [rect(-width / 2, -height / 2, width, height, tint(colour, 0.7), 18, ink=0),
              star(-width * 0.32, height * 0.1, height * 0.55, tint(colour, 0.55), points=12, inner=0.8, ink=0),
              star(width * 0.34, -height * 0.12, height * 0.45, tint(colour, 0.55), points=12, inner=0.8, ink=0)]
    return Drawing.centred(width, height, *shapes)


def shelf(width, height, colour, goods):
    """The gem shelf: one tile for each goods, over the places of the page's three buttons."""
    tiles = []
    for place, number in zip((-280, 0, 280), goods):
        title, tile_colour, (_, middle, _) = GOODS[number]
        tiles += [rect(place - 125, -150, 250, 300, tile_colour, 18),
                  star(place, 10, 100, tint(tile_colour), points=14, inner=0.75, ink=0),
                  group(middle, at=(place, 10), scale=1.6),
                  rect(place - 110, -140, 220, 50, NAVY, 12), text(title.split(" of ")[0], place, -115, 28, YELLOW)]
    return Drawing.centred(width, height, rect(-width / 2, -height / 2, width, height, tint(colour, 0.7), 18, ink=0),
                           *tiles)


def gem_badge():
    return g.icon(64, g.gem())


def build(art):
    for goods, contents in GOODS.items():
        art.picture(f"Img_etc/shop_goods_{goods}.png", poster(*contents))
    for page, colour in PAGES.items():
        art.picture(f"Img_etc/shop_page_{page}.png", backdrop(930, 530, colour))
    art.picture("Img_etc/shop_shelf.png", shelf(930, 530, BLUE, (3001, 3002, 3003)))
    for number, colour in enumerate(CALENDARS, 1):
        art.picture(f"Img_etc/event_shop_bg_type_{number}.png", backdrop(1132, 476, colour))
    art.sheet("Img/ui/shop.plist", {"gem_normal.png": gem_badge()})
