"""The pictures of the battle HUD and of the game-over screen."""

from artkit.draw import (BLUE, GREEN, INK, NAVY, PAPER, RED, WHITE, YELLOW, Drawing, circle, group, line, path, polar,
                         polygon, rect, star, text, tube)

from art.icons import glyphs as g
from art.students.cast import CAST
from art.students.moves import student

SLATE = "#5a628a"


def gear():
    teeth = [polar(radius, tooth * 45 + turn) for tooth in range(8)
             for radius, turn in ((13, -14), (18, -9), (18, 9), (13, 14))]
    return [polygon(teeth, WHITE, ink=3), circle(0, 0, 5, INK, ink=0)]


def repeat_arrows():
    half = [tube("M-13-2A13 13 0 0 1 6-11", WHITE, 5, ink=2.5), polygon([(5, -19), (17, -6), (1, -3)], WHITE, ink=2.5)]
    return [half, group(half, rotate=180)]


def button_glyphs():
    looks = {
        "pause": [rect(x, -15, 10, 26, WHITE, radius=2, ink=3) for x in (-13, 3)],
        "speed": [polygon([(x, -14), (x + 18, -2), (x, 10)], WHITE, ink=3) for x in (-17, 0)],
        "gear": gear(),
        "repeat": group(repeat_arrows(), at=(0, -2)),
    }
    return {name: Drawing.centred(46, 46, shapes) for name, shapes in looks.items()}


def defeat():
    """The title of the game-over screen, with a dazed student beside it."""
    slant = {"ink": 8, "font_style": "italic"}
    return Drawing.centred(760, 230, group(student(CAST["jun"]).still("kid_char_stun", 0.2), at=(-270, 104)),
                           group(text("DEFEAT", 6, 8, 116, INK, **slant), text("DEFEAT", 0, 0, 116, "#8fa7e8", **slant),
                                 at=(60, 10), rotate=3))


def build(art):
    frames = button_glyphs() | {
        "star": Drawing.centred(36, 36, star(0, 1, 16, YELLOW, inner=0.62, ink=2.5)),
        "heal": g.icon(26, g.cross(GREEN)),
        "wave_lamp": Drawing.centred(24, 24, circle(0, 0, 9, SLATE, ink=3)),
        "wave_goal": g.icon(32, g.disc(SLATE, g.flag(PAPER))),
        "wave_lit": g.icon(38, g.disc(YELLOW, g.crow(NAVY))),
        "knocked_out": Drawing.centred(130, 70, group(text("K.O.", 0, 0, 46, RED, font_style="italic"), rotate=-8)),
        "bubble_arrow": Drawing.centred(22, 16, path("M-9-8H9L0 5Z", WHITE, ink=0), line("M-8-4L0 5L8-4", INK, 3)),
        "advice_summon": g.icon(92, g.badged(g.cards(), g.sparkle(0, 0, 44, YELLOW))),
        "advice_train": g.icon(92, g.badged(g.person(BLUE), g.arrow())),
        "advice_gear": g.icon(92, g.badged(g.bat(), g.arrow())),
    }
    cover = Drawing.centred(96, 96, rect(-46, -46, 92, 92, "#0d1020", radius=15, ink=0))
    art.sheet("Img/ui/battle_hud.plist", {f"battle_{name}.png": drawing for name, drawing in frames.items()}
              | {"inplay_skill_button_loading.png": cover})
    art.picture("Img/battle/defeat.png", defeat())
