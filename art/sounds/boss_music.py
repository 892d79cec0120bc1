"""The tune of a boss: a stamping riff in D minor that creeps up by half steps."""

from artkit.sound import Music

MELODY = """D4 D4 . D4 F4 - D4 G#4 | A4 - - G#4 G4 F4 D4 . | D4 D4 . D4 F4 - D4 A4 | A#4 - - A4 G4 E4 C#4 . |
            D5 - A4 D5 F5 - E5 D5 | D#5 - A#4 D#5 G5 - F5 D#5 | E5 - C#5 E5 G5 - A#5 G5 | A5 . A5 . A5 G5 E5 C#5"""
ROOTS = "D2 D2 D2 A2 D2 D#2 E2 A2".split()


def build(art):
    music = Music(tempo=172, bars=len(ROOTS))
    music.play(MELODY, "square", volume=0.34, decay=2, echo=0.2)
    music.play("|".join(" ".join([root, root, ".", root] * 2) for root in ROOTS), "triangle", volume=0.95, decay=4)
    music.drums("kkshkksh|kkshksss", volume=0.7)
    art.sound("sound/bgm_boss.ogg", music)
