"""The HUD's buttons, and the animations of the four that change the view."""

from artkit.draw import (BLUE, GREEN, INK, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD, YELLOW,
                         Drawing, cel, circle, clip, group, line, path, rect, shade, star, text, tint, tube)
from artkit.effects import Effect, spark

from art.icons import glyphs as g
from art.icons.glyphs import badged, disc, icon, tile


def envelope():
    return [rect(-42, -29, 84, 58, WHITE, 7), line("M-40 26L-10-2M40 26L10-2", INK, 3),
            path("M-40-27L0 10L40-27Z", PAPER), circle(0, 8, 9, RED, ink=3)]


def school_bag():
    return [tube("M-14-30Q0-52 14-30", shade(RED), 4), cel("M-34 42V-8Q-34-34 0-34Q34-34 34-8V42Z", RED),
            rect(-22, 8, 44, 26, YELLOW, 6), line("M-22 18H22", INK, 3), line("M-20-12Q0-22 20-12", INK, 3)]


def awning(colour):
    stripes = [path(f"M{x} -36h17v26a8.5 8.5 0 0 1-17 0z", WHITE if index % 2 else colour, ink=3)
               for index, x in enumerate((-42.5, -25.5, -8.5, 8.5, 25.5))]
    return stripes


def shop_front():
    return [rect(-36, -14, 72, 54, PAPER, 3), rect(-27, 8, 26, 20, SKY, 2, ink=3), rect(8, 8, 19, 32, WOOD, 2, ink=3),
            awning(RED)]


def stall():
    fruit = [circle(x, 14, 10, colour, ink=3) for x, colour in ((-19, RED), (19, ORANGE), (0, YELLOW))]
    return [tube("M-34-10V24M34-10V24", WOOD, 3, ink=3), fruit, rect(-42, 19, 84, 22, WOOD, 4), awning(GREEN)]


def clipboard():
    ticks = [[line(f"M-21 {y}l5 6l9-12", shade(GREEN), 5), line(f"M1 {y}H20", INK, 4)] for y in (-12, 6, 24)]
    return [rect(-35, -38, 70, 82, WOOD, 8), rect(-28, -30, 56, 67, WHITE, 3, ink=3), ticks,
            rect(-15, -45, 30, 16, g.STEEL, 5)]


def calendar(colour, mark):
    sheet = rect(-38, -36, 76, 78, WHITE, 9, ink=0)
    return [sheet, clip(sheet, rect(-40, -38, 80, 24, colour)), rect(-38, -36, 76, 78, "none", 9),
            tube("M-18-43v12M18-43v12", g.STEEL, 3, ink=3), group(mark, at=(0, 14))]


def magnifier():
    return [tube("M14 14L36 36", WOOD, 10), circle(-8, -8, 31, g.STEEL), circle(-8, -8, 22, SKY, ink=3),
            line("M-21-11A14 14 0 0 1-10-22", WHITE, 4)]


def globe():
    ball = circle(0, 0, 42, SKY, ink=0)
    return [ball, clip(ball, path("M-44-20L-14-30L-4-10L-20 4L-14 30L-44 14ZM14-44L44-24L42 12L22 30L10 6L20-12Z", GREEN,
                                  ink=3)), circle(0, 0, 42, "none")]


def speech():
    dots = [circle(x, -6, 6, INK, ink=0) for x in (-20, 0, 20)]
    return [path("M-28-36H28Q44-36 44-20V8Q44 24 28 24H-4L-26 42V24Q-44 24-44 8V-20Q-44-36-28-36Z", WHITE, ink=6), dots]


def skyline():
    def tower(x, top, width, colour):
        windows = [rect(x + 6 + column * 11, y, 6, 7, YELLOW, ink=0)
                   for column in range((width - 6) // 11) for y in range(top + 8, 28, 13)]
        return [rect(x, top, width, 38 - top, colour, 2), windows]

    return [tower(-44, -12, 29, PURPLE), tower(15, -22, 29, RED), tower(-15, -44, 30, NAVY),
            rect(-47, 34, 94, 9, GREEN, 4)]


def summoning():
    return [star(0, 0, 52, YELLOW, points=10, inner=0.7, ink=3), group(g.card(PINK), scale=0.78, rotate=10),
            g.sparkle(-30, -30, 14), g.sparkle(32, 28, 11)]


# Shortcuts are tiles, and everything else is round.
TILES = {
    "guild": (GREEN, g.team()), "cards": (ORANGE, g.cards()), "collection": (tint(YELLOW), g.book()),
    "mail": (BLUE, envelope()), "bag": (TEAL, school_bag()), "summon": (PURPLE, summoning()),
    "shop": (YELLOW, shop_front()), "quests": (BLUE, clipboard()), "search": (TEAL, magnifier()),
    "help": (GREEN, badged(g.open_hand(), g.heart())),
}
DISCS = {
    "buffs": (PAPER, badged(g.flask(), g.arrow(ORANGE))), "marches": (PAPER, g.shoe()), "servers": (NAVY, globe()),
    "forts": (YELLOW, badged(g.schoolhouse(), g.flag())), "compass": (SKY, group(g.schoolhouse(), at=(0, -12))),
    "market": (PAPER, stall()), "gift": (SKY, g.gift()), "events": (PURPLE, calendar(RED, star(0, 0, 22, YELLOW, ink=3))),
    "first_purchase": (YELLOW, badged(g.gem(), g.lettering("1st", 74))), "offer": (ORANGE, badged(g.crate(), g.clock())),
    "event_month": (SKY, calendar(BLUE, text("30", 0, 0, 40, INK, ink=0))),
    "event_week": (tint(GREEN), calendar(GREEN, text("7", 0, 0, 44, INK, ink=0))),
    "event_daily": (PINK, g.gift()), "event_special": (RED, [g.rosette(10, YELLOW), g.lettering("%", 48)]),
    "event_bundle": (ORANGE, g.crate()), "event_gems": (NAVY, g.gem()),
    "event_growth": (PAPER, badged(g.arrow(), g.coin())), "event_savings": (TEAL, g.sack(g.coin())),
}
MODES = {"lobby": (SKY, g.schoolhouse()), "worldmap": (SKY, skyline()), "stage": (RED, g.fist()),
         "arena": (PURPLE, g.trophy())}


def mode_effects(name, colour, glyph):
    """The button at rest, and its press. The view changes at the press's event."""
    face = Drawing.centred(100, 100, circle(0, 0, 47, colour),
                           star(0, 0, 44, tint(colour, 0.3), points=12, inner=0.62, ink=0), scale=1.5)
    emblem = Drawing.centred(80, 80, group(glyph, scale=0.74), scale=1.5)
    above_caption = (0, -6)

    idle = Effect(f"ui_button_{name}_idle", 2.4)
    idle.layer(face).move(0, rotation=0).move(2.4, "linear", rotation=30)
    idle.layer(emblem, above_caption).move(0, y=0).move(1.2, y=-4).move(2.4, y=0)

    press = Effect(f"ui_button_{name}_action", 0.35, idle.skeleton).event(0.15, "change")
    press.layer(face)
    press.ring(WHITE, 80).burst(spark(YELLOW), count=8, distance=84)
    press.layer(emblem, above_caption).move(0, scale=0.8).move(0.15, "back", scale=1.35).move(0.35, scale=1)
    return idle, press


def build(art):
    frames = {name: icon(114, tile(*look)) for name, look in TILES.items()}
    frames |= {name: icon(114, disc(*look)) for name, look in DISCS.items()}
    frames |= {
        "chat": icon(48, speech()), "power": icon(48, g.fist()), "bookmark": icon(48, star(0, 4, 46, YELLOW, ink=6)),
        "mode_plate": icon(174, circle(0, 0, 47.5, YELLOW, ink=3.5)),
        "compass_arrow": Drawing.centred(44, 36, path("M0-14L18 14H-18Z", YELLOW)),
    }
    art.sheet("Img/ui/hud.plist", {f"hud_{name}.png": drawing for name, drawing in frames.items()})

    for name, look in MODES.items():
        idle, press = mode_effects(name, *look)
        art.effect(idle, loop=True, keep=True)
        art.effect(press, keep=True)
