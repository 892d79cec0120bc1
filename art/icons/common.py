"""The icons that every screen uses: currencies, rewards, attributes, rarities and stats."""

from artkit.draw import (BLUE, GREEN, GREY, INK, NAVY, ORANGE, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, Drawing, group,
                         rect, text, tint)

from art.icons import glyphs as g
from art.icons.glyphs import badged, disc, icon

RESOURCES = {"gold": g.coin(), "redstone": g.stone(RED), "bluestone": g.stone(BLUE), "yellowstone": g.stone(YELLOW)}
CURRENCIES = RESOURCES | {
    "gem": g.gem(), "energy": g.bolt(), "worldenergy": disc(TEAL, g.bolt(WHITE)),
    "exp": [g.rosette(10, GREEN), g.lettering("XP", 40)], "arenaticket": g.ticket(RED, g.crossed_swords()),
}
REWARDS = {name: CURRENCIES[name] for name in ("gem", "energy", "worldenergy", "redstone", "bluestone", "yellowstone")}
REWARDS |= {"coin": g.coin(), "chrticket": g.ticket(YELLOW, g.person()), "equipticket": g.ticket(TEAL, g.jacket())}

ATTRIBUTES = ("roc", "sci", "pap")
RARITIES = {"n": GREY, "r": BLUE, "sr": PURPLE, "ssr": ORANGE}

# The two names of the attack range are the wrong way round, and the screens ask for them so.
STATS = {
    "cardcount": g.cards(), "hp": g.heart(), "hpup": badged(g.heart(), g.arrow()), "atk": g.sword(),
    "atkmaxup": badged(g.sword(), group(g.arrow(BLUE), rotate=180)), "atkminup": badged(g.sword(), g.arrow(RED)),
    "atkup": badged(g.sword(), g.arrow()), "def": g.shield(), "defup": badged(g.shield(), g.arrow()),
    "cri": g.target(), "criatk": g.burst(), "defcri": badged(g.shield(), g.burst()),
    "dpi": badged(g.sword(), g.bolt()), "speedup": g.shoe(), "cooldown": g.clock(BLUE),
    "vmp": badged(g.drop(RED), g.heart(PINK)), "natureup": badged(g.fist(), g.burst(PURPLE)),
    "burnimu": badged(g.flame(), g.shield()), "poisonimu": badged(g.skull(tint(GREEN)), g.shield()),
    "stunimu": badged(g.dizzy(), g.shield()), "downimu": badged(group(g.arrow(ORANGE), rotate=180), g.shield()),
}

FACILITIES = {
    "council": g.book(), "infirmary": g.first_aid(), "storeroom": g.crate(), "gatehouse": g.shield(RED),
    "gym": g.dumbbell(), "workshop": g.hammer(), "jobs": g.briefcase(), "station": g.train(), "jewels": g.gem(PURPLE),
    "cafeteria": g.chef_hat(), "recruiting": g.team(),
    "profile": g.name_tag(), "levels": g.arrow(), "transport": g.plane(),
}

# Every price of tools/tables/starter/shop.py.
PRICES = (1, 3, 5, 10, 30)


def price_button(price):
    return Drawing.centred(180, 64, rect(-87, -29, 174, 58, YELLOW, 16), text(f"${price}", 0, 0, 30, INK, ink=0))


def rarity_plate(name, colour, scale):
    width = 26 + 16 * len(name)
    return Drawing.centred(width + 6, 40, rect(-width / 2, -16, width, 32, colour, 10, ink=3),
                           text(name.upper(), 0, 0, 23, ink=2.5), scale=scale)


def build(art):
    frames = {f"ui_icon_{name}": icon(64, glyph) for name, glyph in CURRENCIES.items()}
    frames["Shop_ButtonIcon_2"] = icon(64, g.coin())
    frames["ui_icon_arenaenergy"] = frames["ui_icon_arenaticket"]
    # Reports call the gems cash.
    frames["ui_icon_cash"] = frames["ui_icon_gem"]
    frames |= {f"ui_icon_reward_{name}": icon(96, glyph) for name, glyph in REWARDS.items()}
    frames |= {f"ui_icon_protect_{name}": icon(96, badged(glyph, g.padlock())) for name, glyph in RESOURCES.items()}
    frames |= {f"field_{name}": icon(96, badged(glyph, g.pickaxe())) for name, glyph in RESOURCES.items()}
    frames |= {f"ui_icon_info_{name}": icon(64 if name == "cardcount" else 40, glyph) for name, glyph in STATS.items()}
    frames |= {f"facility_{name}": icon(64, disc(tint(NAVY, 0.75), glyph)) for name, glyph in FACILITIES.items()}
    frames |= {"post_win": icon(96, g.trophy()), "post_lose": icon(96, g.flag(WHITE)), "post_gift": icon(96, g.gift()),
               "post_letter": icon(96, g.quill())}

    for name, colour, hand in zip(ATTRIBUTES, g.ATTRIBUTE_COLOURS, g.HANDS):
        for family, pixels in (("ui_icon", 40), ("ui_icon_pchp", 28), ("ui_gachaicon", 56)):
            frames[f"{family}_{name}"] = icon(pixels, disc(colour, hand(WHITE)))
    for name, colour in RARITIES.items():
        frames[f"ui_icon_cardgrade_{name}"] = rarity_plate(name, colour, 0.8)
        frames[f"ui_icon_gachainfo_rank_{name}"] = rarity_plate(name, colour, 1.6)

    art.sheet("Img/ui/icons_common.plist", {f"{name}.png": drawing for name, drawing in frames.items()})
    for price in PRICES:
        art.picture(f"Img_etc/{price}_purchase_button.png", price_button(price))
