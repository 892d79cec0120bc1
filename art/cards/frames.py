"""The frames, stars and marks of the card widgets. What the game tints with a rarity's colour is white here."""

from artkit.draw import (BLUE, GREEN, INK, ORANGE, PAPER, PINK, PURPLE, RED, TEAL, WHITE, YELLOW, Drawing, circle,
                         clip, line, polar, polygon, rect, star, text)

from art.icons import glyphs as g
from art.icons.glyphs import disc, icon

CARD = (144, 208)
SQUARE = 96
STARS_IN_ROW = 6
STAR_PITCH = 20
TOP_ENCHANT_LEVEL = 15

STATES = {
    "shelter": disc(BLUE, g.flag(WHITE)), "icon_training": disc(ORANGE, g.dumbbell()),
    "icon_medical": disc(RED, g.cross(WHITE)), "icon_mix": disc(GREEN, g.first_aid()),
    "icon_practice": disc(ORANGE, g.hammer()),
}


def plate(width, height, fill, radius, inset=2, **style):
    """A rounded box about the origin, far enough inside its size to leave room for an outline."""
    return rect(inset - width / 2, inset - height / 2, width - 2 * inset, height - 2 * inset, fill, radius, **style)


def ground(width, height, radius):
    """Comic rays, to be tinted."""
    rays = [polygon([(0, 0), polar(width + height, angle), polar(width + height, angle + 15)], WHITE, ink=0)
            for angle in range(8, 360, 30)]
    return Drawing.centred(width, height, clip(plate(width, height, WHITE, radius, ink=0),
                                               plate(width, height, "#dcdce6", 0, ink=0), rays),
                           plate(width, height, "none", radius, ink=3))


def rim(colour):
    """What lies over the edge of a square's face."""
    side = SQUARE - 6
    return Drawing.centred(SQUARE, SQUARE, plate(side, side, "none", 10, stroke=INK, ink=10),
                           plate(side, side, "none", 10, stroke=colour, ink=5.5))


def grade_star(colour):
    return Drawing.centred(24, 24, star(0, 1, 10.5, colour, inner=0.54, ink=2))


def empty_stars():
    places = [(index - (STARS_IN_ROW - 1) / 2) * STAR_PITCH for index in range(STARS_IN_ROW)]
    return Drawing.centred(124, 24, [star(x, 1, 7, "#565e7c", inner=0.54, ink=0) for x in places])


def label(words, width, colour, size=17):
    return Drawing.centred(width, size + 11, plate(width, size + 11, colour, 8, ink=3), text(words, 0, 0, size, ink=2))


def tick():
    outline = "M-30 2L-8 26L32-24"
    return [line(outline, INK, 28), line(outline, WHITE, 17)]


def build(art):
    frames = {
        "card_frame": Drawing.centred(*CARD, plate(*CARD, PAPER, 14)),
        "card_frame_empty": Drawing.centred(*CARD, plate(*CARD, INK, 14, ink=0, opacity=0.35),
                                            plate(*CARD, "none", 12, inset=6, stroke=PAPER, stroke_dasharray="10 10")),
        "card_ground": ground(134, 156, 11),
        "card_cover": Drawing.centred(*CARD, plate(*CARD, INK, 14, ink=0, opacity=0.55)),
        "inplay_deck_frame_layer_black": Drawing.centred(*CARD, plate(*CARD, INK, 14, ink=0)),
        "card_square_ground": ground(SQUARE - 6, SQUARE - 6, 10),
        "card_square_rim": rim(WHITE),
        "card_square_rim_enemy": rim(RED),
        "card_square_cover": Drawing.centred(SQUARE, SQUARE, plate(SQUARE, SQUARE, INK, 13, 1, ink=0, opacity=0.55)),
        "card_star": grade_star(YELLOW),
        "card_star_high": grade_star(PINK),
        "card_stars_empty": empty_stars(),
        "card_new": label("NEW", 54, RED),
        "card_lock": icon(32, g.padlock()),
        "card_padlock": icon(48, g.padlock()),
        "card_worn": icon(32, disc(TEAL, g.person(WHITE))),
        "card_zodiac": icon(32, disc(PURPLE, g.sparkle(0, 0, 48, YELLOW))),
        "card_check": icon(72, disc(GREEN, tick())),
        "card_gift": icon(64, g.gift()),
        "card_power": icon(28, g.crossed_swords()),
        "card_researching": icon(44, disc(BLUE, g.flask(YELLOW))),
        "card_impossible": icon(44, disc(RED, rect(-40, -11, 80, 22, WHITE, 6))),
        "card_range_short": icon(40, disc(ORANGE, g.fist())),
        "card_range_long": icon(40, disc(TEAL, g.target())),
        "card_show_picture": icon(56, disc(BLUE, g.card(YELLOW))),
    }
    frames |= {f"main_map_progress_{name}": icon(64, glyph) for name, glyph in STATES.items()}
    frames |= {f"ui_icon_enchant_lv{level}": label(f"+{level}", 34 + 12 * len(str(level)), PURPLE, 21)
               for level in range(0, TOP_ENCHANT_LEVEL + 1)}
    art.sheet("Img/ui/cards.plist", {f"{name}.png": drawing for name, drawing in frames.items()})
