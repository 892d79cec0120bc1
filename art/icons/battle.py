"""Icons of skills and buffs, and the things that fighters throw."""

from artkit.draw import (BLUE, GREEN, NAVY, ORANGE, PINK, PURPLE, RED, SKY, TEAL, WHITE, YELLOW, circle, group, tint)

from art.icons import glyphs as g
from art.icons.glyphs import badged, disc, icon, tile

SKILLS = {
    "fist": (RED, g.fist()), "shoe": (ORANGE, g.shoe(BLUE)), "ruler": (BLUE, g.ruler()),
    "whirl": (BLUE, g.whirl(WHITE)), "plane": (TEAL, g.plane()), "heal": (GREEN, g.cross(WHITE)),
    "shield": (NAVY, g.shield(SKY)),
    "drop": (TEAL, g.drop(SKY)), "bat": (RED, g.bat()), "ball": (GREEN, g.ball()), "megaphone": (ORANGE, g.megaphone()),
    "note": (PURPLE, g.note(YELLOW)), "book": (YELLOW, g.book(RED)), "sword": (BLUE, g.sword()),
    "flame": (RED, g.flame()), "flask": (PURPLE, g.flask()), "bolt": (PURPLE, g.bolt()), "snow": (BLUE, g.snowflake()),
    "brush": (YELLOW, g.brush()), "bell": (NAVY, g.bell()),
}

BUFFS = {
    "burn": (RED, g.flame()), "freeze": (BLUE, g.snowflake()), "stun": (PURPLE, g.dizzy()),
    "poison": (GREEN, g.skull()), "attack": (ORANGE, badged(g.sword(), g.arrow())), "haste": (TEAL, g.bolt()),
    "charm": (PINK, g.heart()),
}

# Size in pixels and look, flying to the right. The game takes them as flying to the left, so they are saved mirrored.
SHOTS = {
    "plane": (56, group(g.plane(), rotate=28, scale=0.88)), "plaster": (44, g.plaster()), "ball": (34, g.ball()),
    "note": (48, g.note(PINK)), "flask": (48, g.flask()), "paint": (44, group(g.drop(PINK), rotate=-90)),
    "snow": (40, [circle(0, 0, 40, WHITE, ink=6), circle(10, 12, 16, tint(SKY), ink=0)]), "chalk": (40, g.chalk()),
    "flame": (72, group(g.flame(), rotate=-90)),
}


def build(art):
    frames = {f"skill_{name}.png": icon(96, tile(*look)) for name, look in SKILLS.items()}
    frames |= {f"buff_{name}.png": icon(32, disc(*look)) for name, look in BUFFS.items()}
    art.sheet("Img/ui/icons_battle.plist", frames)
    for name, (pixels, glyph) in SHOTS.items():
        art.picture(f"Img/battle/shot_{name}.png", icon(pixels, group(glyph, scale=(-1, 1))))
