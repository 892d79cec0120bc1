"""The markers on schools and fields, the portals, the tile highlights and the emoticons of marches."""

from artkit.draw import (BLUE, GREEN, GREY, INK, NAVY, PINK, PURPLE, RED, SKY, TEAL, WHITE, YELLOW, Drawing, circle,
                         ellipse, group, line, linear, path, radial, rect, text)
from artkit.effects import Effect, puff, spark
from artkit.skeleton import Skeleton

from art.icons import glyphs

from .iso import TILE, plot

SCHOOL_CENTRE = (0, -40)  # From the origin of a school's skeleton.
GATHERERS = {"me": BLUE, "alliance": GREEN, "enemy": RED}
HIGHLIGHTS = (TEAL, BLUE, YELLOW, RED, PURPLE)

EYES = [circle(x, -7, 3.5, INK, ink=0) for x in (-10, 10)]
SMILE = line("M-12 8Q0 20 12 8", INK, 3)
FROWN = line("M-10 15Q0 5 10 15", INK, 3)
EMOTICONS = {
    "smile": (YELLOW, [EYES, SMILE]),
    "laugh": (YELLOW, [line("M-16 -12l9 5l-9 4M16 -12l-9 5l9 4", INK, 3), path("M-14 4H14Q12 22 0 22T-14 4Z", RED, ink=3)]),
    "angry": (RED, [EYES, line("M-18 -18l13 7M18 -18l-13 7", INK, 3), FROWN]),
    "cry": (YELLOW, [line("M-14 -5v24M14 -5v24", BLUE, 6), line("M-19 -7h12M7 -7h12", INK, 3), FROWN]),
    "love": (PINK, [[group(glyphs.heart(), at=(x, -7), scale=0.22) for x in (-11, 11)], SMILE]),
    "shock": (SKY, [[circle(x, -8, 7, WHITE, ink=2) for x in (-10, 10)], EYES, ellipse(0, 13, 6, 8, INK, ink=0)]),
    "sleep": (YELLOW, [line("M-17 -5q6 6 12 0M5 -5q6 6 12 0", INK, 3), circle(0, 13, 4, INK, ink=0),
                       text("z", 22, -22, 22, SKY, ink=2)]),
    "cool": (YELLOW, [path("M-22 -13H22L18 0H5L0 -8L-5 0H-18Z", INK, ink=2), line("M-8 13Q6 18 13 8", INK, 3)]),
}


def tile_picture(*shapes):
    return Drawing.centred(4 * TILE, 2 * TILE, shapes)


def sign(side, glyph):
    return Drawing.centred(side, side, group(glyph, scale=side / glyphs.SIDE), scale=1.3)


def bobbing(effect, drawing, at, height=10):
    effect.layer(drawing, at).move(0, y=0).move(effect.duration / 2, y=-height).move(effect.duration, y=0)
    return effect


def pulsing(effect, drawing, at=(0, 0)):
    effect.layer(drawing, at).fade(0, 1).fade(effect.duration / 2, 0.55).fade(effect.duration, 1)
    return effect


def arrival():
    """A school leaves by the same beam as a fighter does, in art/effects/fighters.py."""
    effect = Effect("ui_worldmap_potalfx_down", 0.9)
    light = rect(-70, -260, 140, 260, linear((SKY, 0), (SKY, 0.8), WHITE), 30, ink=0)
    beam = effect.layer(Drawing.within(-70, -260, 70, 0, light, scale=0.5), (0, 20), end=0.9)
    beam.move(0, scaleX=0.1).move(0.9, "out", scaleX=1.3)
    beam.fade(0.4, 1).fade(0.9, 0)
    return effect.ring(SKY, 125, flatten=0.5).burst(spark(WHITE), 9, 170, spread=110)


def markers(sheet):
    """The looping effects. They share one texture, so that they cost no draw calls."""
    def effect(name, duration):
        return Effect(name, duration, sheet)

    yield pulsing(effect("fx_my_position", 1.6), tile_picture(
        line("M-122 0L0 61L122 0", INK, 9), line("M-122 0L0 61L122 0", YELLOW, 5)))
    yield bobbing(effect("world_arrow_my_pos", 1), sign(52, glyphs.pin(GREEN)), (52, 2))
    dome = path("M-124 0C-124 -215 124 -215 124 0C124 76 -124 76 -124 0Z", radial((SKY, 0.05), (SKY, 0.15), (BLUE, 0.55)),
                stroke=WHITE, ink=3)
    yield pulsing(effect("world_fx_sheld_idle", 2.4), Drawing.within(
        -128, -166, 128, 62, dome, line("M-92 -70Q-78 -122 -36 -138", WHITE, 7)), SCHOOL_CENTRE)
    victory = bobbing(effect("avata_fx_win", 1.2), sign(54, glyphs.trophy()), (-62, -130))
    yield victory.burst(spark(YELLOW), 7, 90, (-62, -130))
    defeat = effect("avata_fx_lose", 1.5).burst(puff(GREY, 18), 5, 100, (-10, -110), spread=60)
    for at in ((-44, -112), (30, -92)):
        bobbing(defeat, sign(50, glyphs.flame()), at, 5)
    yield defeat
    for side, colour in GATHERERS.items():
        claim = pulsing(effect(f"worldmap_mine_{side}", 1.4), tile_picture(line("M-112 0L0 56L112 0", colour, 8)))
        yield bobbing(claim, sign(56, glyphs.flag(colour)), (72, -44), 4)


def tile_selection():
    """The mark of a tapped tile: a yellow rim that breathes."""
    effect = Effect("ui_worldmap_tileselect_fx", 1.2)
    rim = tile_picture(plot(TILE - 4, YELLOW, stroke=WHITE, opacity=0.35),
                       line("M-124 0L0 -62L124 0L0 62Z", INK, 10), line("M-124 0L0 -62L124 0L0 62Z", YELLOW, 6))
    layer = effect.layer(rim)
    layer.move(0, scale=1).move(0.6, scale=1.06).move(1.2, scale=1)
    layer.fade(0, 1).fade(0.6, 0.7).fade(1.2, 1)
    return effect


def battle_results():
    """What stands over a tile where a battle has just been decided."""
    win = Effect("fx_worldmapresult_win", 2.2).glow(YELLOW, 120, at=(0, -20)).banner("VICTORY!", YELLOW, 56, band=None)
    yield win.burst(spark(YELLOW), 10, 150, spread=180)
    lose = Effect("fx_worldmapresult_lose", 2.2).banner("DEFEAT", GREY, 56, band=None)
    yield lose.burst(puff(GREY, 20), 6, 110, spread=120)


def emoticons():
    skeleton = Skeleton()
    skeleton.slot("face", skeleton.bone("face"))
    for name, (colour, features) in EMOTICONS.items():
        face = skeleton.image(name, Drawing.centred(72, 72, circle(0, 0, 30, colour, ink=3), features, scale=1.5))
        animation = skeleton.animation(f"emoticon_{name}", 1).show("face", 0, face)
        animation.move("face", 0, rotation=-8, scale=1).move("face", 0.5, rotation=8, scale=1.1)
        animation.move("face", 1, rotation=-8, scale=1)
    return skeleton


def build(art):
    for effect in markers(Skeleton()):
        art.effect(effect, loop=True, key="Img/ui/effect/world_markers")
    art.effect(arrival())
    art.effect(tile_selection(), loop=True)
    for effect in battle_results():
        art.effect(effect)
    art.skeleton("Img/ui/effect/emoticons", emoticons())
    for index, colour in enumerate(HIGHLIGHTS):
        for time, rim, opacity in (("day", WHITE, 0.7), ("night", NAVY, 0.5)):
            art.picture(f"Ready/citymap/{time}_tilechange_{index}.png",
                        tile_picture(plot(TILE - 1, colour, stroke=rim, opacity=opacity)))
