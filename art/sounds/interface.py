"""The sounds of buttons."""

from artkit.sound import Sound

SOUNDS = {
    "Button_common": Sound(peak=0.4).tone("E5", 0.05, to="A5").tone("E6", 0.09, at=0.035, timbre="sine", volume=0.7),
    "Button_back": Sound(peak=0.4).tone("A5", 0.05).tone("D5", 0.1, at=0.045),
    "Button_reward": Sound().run("C6 E6 G6 C7", step=0.06, ring=0.4, timbre="bell"),
    "Button_spread_1": Sound(peak=0.4).tone("C5", 0.12, to="G5", timbre="sine").tone("C6", 0.08, at=0.1, volume=0.6),
}


def build(art):
    for name, sound in SOUNDS.items():
        art.sound(f"sound/{name}.ogg", sound)
