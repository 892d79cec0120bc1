"""Icons of what the player owns: equipment, consumables and jewels, and of the world bonuses that they give."""

from artkit.draw import (BLUE, CHALKBOARD, GREEN, GREY, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD,
                         YELLOW, group, shade, tint)

from art.icons import glyphs as g
from art.icons.glyphs import badged, disc, icon, tile

PIXELS = 96

# The four pieces of each set, in the order of tools/tables/starter/equipment.py.
EQUIPMENT = (
    (g.pencil(), g.jacket(), g.shoe(tint(GREY)), g.name_tag()),
    (g.dumbbell(), g.jacket(GREEN, WHITE), g.shoe(GREEN), g.whistle()),
    (g.bat(), g.jacket(RED, NAVY), g.shoe(RED), g.ball()),
    (g.flask(), g.jacket(WHITE, TEAL), g.shoe(TEAL), g.magnet()),
    (g.sword(tint(WOOD), NAVY), g.jacket(PURPLE, YELLOW), g.shoe(WOOD), g.charm()),
    (g.quill(), g.jacket(shade(NAVY, 0.6), YELLOW), g.shoe(YELLOW), [g.shield(YELLOW), group(g.crow(), scale=0.56)]),
)

SUPPLIES = {
    "shield": badged(g.schoolhouse(), g.shield()), "curtain": g.curtains(), "gold": g.sack(g.coin()),
    "redstone": g.sack(g.stone(RED)), "bluestone": g.sack(g.stone(BLUE)), "yellowstone": g.sack(g.stone(YELLOW)),
    "energy": badged(g.carton(PINK), g.bolt()), "worldenergy": g.bottle(TEAL),
    "time_short": badged(g.bell(g.STEEL), g.clock()), "time_long": badged(g.bell(), g.clock()),
    "cure": badged(g.first_aid(), g.clock()), "research": badged(g.book(), g.clock()), "recall": g.whistle(),
    "move": badged(g.schoolhouse(), g.pin()), "move_random": badged(g.schoolhouse(), g.lettering("?", 100, YELLOW)),
    "name": g.name_tag(),
}

JEWEL_COLOURS = (tint(SKY, 0.5), RED, BLUE, YELLOW, GREEN, PURPLE)
JEWEL_LEVELS = range(1, 7)

BONUSES = {
    "research": g.book(), "guild": g.flag(), "cure": g.first_aid(), "gym": g.dumbbell(), "workshop": g.hammer(),
    "jewel": g.gem(PURPLE), "time": g.clock(), "job": g.briefcase(), "march": g.shoe(), "team": g.team(),
    "energy": g.bolt(), "raid": g.skull(), "gold": g.coin(), "cargo": g.crate(), "safe": g.padlock(),
    "gather": g.pickaxe(), "cards": g.cards(), "scout": g.binoculars(), "cook": g.chef_hat(),
}

# A fighting bonus shows where or for whom it counts, with its stat as a badge.
PLACES = {"raid": (PURPLE, g.skull()), "battle": (TEAL, g.schoolhouse()), "stage": (GREEN, g.flag()),
          "pvp": (ORANGE, g.trophy())}
ATTRIBUTES = {name: (colour, hand(WHITE))
              for name, colour, hand in zip(("rock", "scissors", "paper"), g.ATTRIBUTE_COLOURS, g.HANDS)}
STATS = {"attack": disc(CHALKBOARD, group(g.sword(), scale=1.3)), "defence": g.shield(SKY), "health": g.heart(PINK)}

# The materials of guild skills, one for each school day.
GUILD_GOODS = {"mon": (RED, g.whistle()), "tue": (ORANGE, g.megaphone()), "wed": (GREEN, g.book()),
               "thu": (BLUE, g.bell()), "fri": (PURPLE, g.trophy())}


def jewel(colour, level):
    """Grows with its level; the better ones get a setting and sparkle."""
    setting = g.rosette(4 + 2 * level, YELLOW if level == 6 else g.STEEL) if level >= 4 else None
    body = g.stone(colour) if level == 1 else g.gem(colour)
    size = (0.55, 0.7, 0.95, 0.62, 0.7, 0.78)[level - 1]
    return [setting, group(body, scale=size, at=(0, 3)), g.sparkle(30, -30, 16) if level >= 5 else None]


def build(art):
    frames = {f"item_{50000 + 100 * number + place}": glyph
              for number, pieces in enumerate(EQUIPMENT, 1) for place, glyph in enumerate(pieces, 1)}
    frames |= {f"supply_{name}": glyph for name, glyph in SUPPLIES.items()}
    frames |= {f"jewel_{1000 * kind + level}": jewel(colour, level)
               for kind, colour in enumerate(JEWEL_COLOURS, 1) for level in JEWEL_LEVELS}
    frames |= {f"bonus_{name}": tile(shade(PAPER, 0.08), glyph) for name, glyph in BONUSES.items()}
    frames |= {f"bonus_{name}_{stat}": tile(colour, badged(glyph, badge))
               for name, (colour, glyph) in (PLACES | ATTRIBUTES).items() for stat, badge in STATS.items()}
    frames |= {f"bonus_{name}_tier": tile(colour, badged(hand, g.arrow()))
               for name, (colour, hand) in ATTRIBUTES.items()}
    frames |= {f"ui_icon_guildgoods_{day}": disc(colour, glyph) for day, (colour, glyph) in GUILD_GOODS.items()}
    art.sheet("Img/ui/icons_goods.plist", {f"{name}.png": icon(PIXELS, glyph) for name, glyph in frames.items()})
