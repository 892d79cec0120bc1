"""The sounds of buffs and shields taking hold."""

from artkit.sound import Sound

SOUNDS = {
    "buff_burn": Sound(peak=0.45).noise(300, 0.45, to=2200, attack=0.08, decay=2),
    "buff_poison": Sound(peak=0.4).run("G3 C#4 A3 D#4", step=0.06, timbre="sine"),
    "buff_freeze": Sound(peak=0.45).run("E7 B6 G6", step=0.04, timbre="bell").noise(6000, 0.25, to=3000, volume=0.4),
    "buff_stun": Sound(peak=0.4).run("C6 G5 C6 G5", step=0.07, timbre="sine"),
    "buff_up": Sound(peak=0.4).run("C5 E5 G5 C6", step=0.05, timbre="bell"),
    "shield_up": Sound(peak=0.45).tone(220, 0.35, to=660, timbre="sine"),
    "shield_break": Sound(peak=0.45).noise(5000, 0.22, to=1800).run("A6 F6 C6", step=0.035, timbre="bell"),
}


def build(art):
    for name, sound in SOUNDS.items():
        art.sound(f"sound/{name}.ogg", sound)
