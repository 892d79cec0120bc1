"""Roads, marching figures and brawls. The frames of an animated picture are stacked from its top."""

import math
import random

from artkit.draw import (BLUE, GREEN, INK, ORANGE, PAPER, RED, WHITE, YELLOW, Drawing, circle, group, line, path, polar,
                         rect, star, text)

from art.icons import glyphs

from .iso import shadow
from .things import rig

ROADS = {"blue": BLUE, "green": GREEN, "red": RED}
FRAME = 144
FEET = 30  # Below the frame's middle, which is on the road.
STEPS = 10  # Of 0.05 s, which is the game's pace and makes one stride of the rig.
BRAWL_FRAMES = 6

# Who marches, from the rear to the front, and the sign that they carry.
PARTIES = {
    "attack": (["boxer1", "jun"], glyphs.crossed_swords()),
    "hunt": (["roxy"], glyphs.target()),
    "muster": (["pitcher2", "fencer2", "boxer3"], glyphs.flag()),
    "support": (["fencer1", "otto"], glyphs.shield()),
    "gather": (["theo"], glyphs.pickaxe()),
    "haul": (["theo"], glyphs.sack(glyphs.coin())),
    "scout": (["pip"], glyphs.binoculars()),
    "transport": (["bruno"], glyphs.crate()),
    "victors": (["boxer1", "jun"], glyphs.trophy()),
    "beaten": (["hana"], glyphs.plaster()),
    "homeward": (["mina"], glyphs.schoolhouse()),
}


def strip(side, frames):
    stacked = [group(frame, at=(side / 2, side * (index + 0.5))) for index, frame in enumerate(frames)]
    return Drawing(side, side * len(frames), stacked)


def road(colour):
    """Two arrows that point up, since the game shows half of it at a time."""
    arrows = [path(f"M16 {y + 5}l12 12v9l-12 -10l-12 10v-9Z", colour, ink=2.5) for y in (0, 32)]
    return Drawing(32, 64, rect(7, 0, 18, 64, colour, ink=0, opacity=0.3), arrows)


def marching(keys, sign, step):
    shapes = []
    for index, key in enumerate(keys):
        x = (index - (len(keys) - 1) / 2) * 32
        stride = rig(key).animations["kid_char_move"].duration
        moment = stride * ((step / STEPS + index * 0.3) % 1)
        shapes += [shadow(x, FEET, 20), group(rig(key).still("kid_char_move", moment), at=(x, FEET), scale=0.44)]
    bob = 2 * math.sin(4 * math.pi * step / STEPS)
    return shapes + [group(glyphs.disc(PAPER, sign), at=(-48, bob - 48), scale=0.42)]


def brawl(size, frame):
    """The comic's cloud of dust with fists flying out of it."""
    chance = random.Random(frame)
    puffs = [(*polar(44, angle + frame * 20), chance.uniform(24, 32)) for angle in range(0, 360, 45)]
    limbs = [group(limb, at=polar(72, angle), rotate=angle + 90, scale=0.42)
             for index, limb in enumerate((glyphs.fist(), glyphs.shoe(), glyphs.bat(), glyphs.fist()))
             for angle in [index * 90 + chance.uniform(0, 80)]]
    cloud = [[circle(x, y * 0.7, radius, PAPER, ink=ink) for x, y, radius in puffs] for ink in (7, 0)]
    bang = group(star(0, 0, 34, (YELLOW, ORANGE)[frame % 2], points=9, inner=0.6, ink=3),
                 text(("POW", "BAM", "WHAM")[frame // 2], 0, 0, 20, WHITE, ink=2.5), rotate=chance.uniform(-18, 18))
    return group(limbs, cloud, circle(0, 0, 34, PAPER, ink=0), bang, at=(0, -22 * size), scale=size)


def smiley():
    return [circle(0, 0, 42, YELLOW), circle(-15, -10, 6, INK, ink=0), circle(15, -10, 6, INK, ink=0),
            line("M-22 10Q0 34 22 10", width=6)]


# What the buttons about a march do to it.
COMMANDS = {
    "speedup": glyphs.badged(glyphs.clock(BLUE), glyphs.bolt()),
    "recall": glyphs.badged(glyphs.schoolhouse(), group(glyphs.arrow(ORANGE), rotate=-90)),
    "goto": glyphs.pin(),
    "emoticon": smiley(),
}


def build(art):
    for name, glyph in COMMANDS.items():
        art.picture(f"Img/world/march_{name}_icon.png", glyphs.icon(64, glyph))
    for name, colour in ROADS.items():
        art.picture(f"ui_roadarrow_{name}.png", road(colour))
    for name, (keys, sign) in PARTIES.items():
        art.picture(f"Img/world/march_{name}.png", strip(FRAME, [marching(keys, sign, step) for step in range(STEPS)]))
    for name, size in (("attack", 1), ("gether", 1.3)):
        frames = [brawl(size, frame) for frame in range(BRAWL_FRAMES)]
        art.picture(f"world_{name}_battle.png", strip(round(240 * size), frames))
    bubble = path("M-22 -44H22Q40 -44 40 -26V10Q40 28 22 28H10L0 44L-10 28H-22Q-40 28 -40 10V-26Q-40 -44 -22 -44Z", WHITE)
    art.sheet("Img/world/labels.plist", {"world_speech_bubble.png": Drawing.centred(88, 96, bubble),
                                         "world_winner_crown.png": glyphs.icon(48, glyphs.crown())})
