"""The marks over the school's staff, the puff in which one is first met, and their greetings."""

from artkit.draw import GREEN, PAPER, PINK, SKY, WHITE, YELLOW, Drawing, line, path, polygon, text, tube
from artkit.effects import Effect, pow_star, puff, spark
from artkit.sound import Sound

# By facility: two or three notes, in a voice that suits the speaker.
GREETINGS = (("E5 A5", "bell"), ("G5 E5 G5", "sine"), ("C3 G3", "triangle"), ("D3 D3", "square"), ("A4 E5", "square"),
             ("E3 A3 E4", "triangle"), ("C6 E6 G6", "sine"), ("B4 G4 D5", "bell"), ("F5 C6 A5", "bell"),
             ("G3 C4 E4", "sine"), ("G3 G3 C4", "square"))


def badge(name, colour, mark, hop):
    """A speech bubble beside the head."""
    bubble = Drawing.centred(64, 64, path("M-21 13a25 25 0 1 1 10 9l-16 5z", colour), mark)
    effect = Effect(name, 1)
    effect.layer(bubble, (22, -6)).move(0, y=0, rotation=-4).move(0.5, y=-hop, rotation=5).move(1, y=0, rotation=-4)
    return effect


def level_up_mark(name, colour, sparks):
    """An arrow at the waist."""
    arrow = Drawing.centred(48, 52, polygon([(0, -22), (20, 0), (10, 0), (10, 21), (-10, 21), (-10, 0), (-20, 0)], colour),
                            line("M-2 -10v22", WHITE, 4, opacity=0.6))
    effect = Effect(name, 1.2)
    effect.layer(arrow, (-66, 24)).move(0, y=0).move(0.6, y=-12).move(1.2, y=0)
    for index, at in enumerate(sparks):
        effect.pop(spark(YELLOW, 12), at, start=index * 0.3, end=index * 0.3 + 0.6)
    return effect


def first_meeting():
    """Smoke hides the spot, and the newcomer stands there from the event on."""
    chest = (0, -75)
    effect = Effect("c1_char_action", 1.1).event(0.3, "show").ring(YELLOW, 130, width=8, flatten=0.3, end=0.8)
    effect.glow(YELLOW, 170, chest).pop(pow_star(YELLOW, 105), chest, end=0.6, spin=20)
    effect.burst(puff(PAPER, 34), 9, 110, chest, start=0.1, end=0.9)
    for colour in (PINK, SKY, WHITE):
        effect.burst(spark(colour, 12), 5, 190, chest, start=0.3)
    return effect


def build(art):
    art.effect(badge("ui_fx_icon_quest_ready", YELLOW, text("!", 0, 0, 34, ink=3), hop=5), loop=True)
    art.effect(badge("ui_fx_icon_quest_complete", GREEN, tube("M-11 0l8 9l14 -18", WHITE, 6, ink=3), hop=12), loop=True)
    art.effect(level_up_mark("ui_fx_lvup_ready", GREEN, ()), loop=True)
    art.effect(level_up_mark("ui_fx_lvup_complete", YELLOW, ((-50, -40), (52, 10), (-30, 60))), loop=True)
    art.effect(first_meeting(), sound="staff_met")

    art.sound("sound/staff_met.ogg", Sound().run("C5 E5 G5 C6 E6", step=0.07, ring=0.5, timbre="bell"))
    for facility, (notes, timbre) in enumerate(GREETINGS):
        art.sound(f"sound/1000{facility:02}_select.ogg", Sound(peak=0.45).run(notes, step=0.09, ring=0.16, timbre=timbre))
