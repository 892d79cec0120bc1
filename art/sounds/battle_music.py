"""The tune of a fight: a driving riff in A minor."""

from artkit.sound import Music

MELODY = """A4 . A4 C5 E5 - D5 C5 | A4 . A4 C5 F5 - E5 C5 | G4 . B4 D5 G5 - F5 D5 | E5 - - D5 B4 - G#4 B4 |
            A5 - E5 . A5 G5 E5 C5 | F5 - C5 . F5 G5 A5 F5 | G5 - D5 . B4 D5 G5 B5 | G#5 - E5 - B4 - E5 . |
            D5 F5 A5 - F5 D5 F5 A5 | C5 E5 A5 - E5 C5 E5 A5 | F5 - A5 - C6 - A5 F5 | E5 G#5 B5 - - . B4 G#4"""
ROOTS = "A2 F2 G2 E2 A2 F2 G2 E2 D3 A2 F2 E2".split()


def build(art):
    music = Music(tempo=156, bars=len(ROOTS))
    music.play(MELODY, "square", volume=0.34, decay=2.5, echo=0.15)
    music.play("|".join(" ".join([root] * 8) for root in ROOTS), "triangle", volume=0.9, decay=4)
    music.drums("khskkhsh|khskkhss", volume=0.65)
    art.sound("sound/bgm_battle.ogg", music)
