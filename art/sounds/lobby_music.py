"""The tune of the school yard: an easy shuffle in C major."""

from artkit.sound import Music

MELODY = """E5 - G5 . A5 G5 - E5 | C5 - E5 - . . A4 C5 | D5 - F5 . A5 - G5 F5 | D5 - - - . G4 B4 D5 |
            E5 - G5 . C6 - B5 G5 | A5 - E5 - . E5 G5 A5 | F5 - A5 F5 D5 - B4 D5 | C5 - - - . . . . |
            A5 - . A5 C6 - A5 F5 | G5 - . G5 B5 - G5 D5 | E5 G5 B5 - G5 - E5 G5 | A5 - - - . E5 D5 C5 |
            D5 - F5 A5 - F5 D5 F5 | E5 - G5 C6 - G5 E5 G5 | F5 - E5 - D5 - C5 - | D5 - - - . G4 C5 D5"""
PROGRESSION = "C Am Dm G C Am G7 C F G Em Am Dm C F G".split()
CHORDS = {  # The bass's root and fifth, and the chord above them.
    "C": ("C3", "G2", "E4+G4+C5"),
    "Dm": ("D3", "A2", "F4+A4+D4"),
    "Em": ("E2", "B2", "E4+G4+B4"),
    "F": ("F2", "C3", "F4+A4+C4"),
    "G": ("G2", "D3", "D4+G4+B4"),
    "G7": ("G2", "D3", "D4+F4+B4"),
    "Am": ("A2", "E2", "E4+A4+C4"),
}


def accompaniment(bar):
    return "|".join(bar.format(*CHORDS[chord]) for chord in PROGRESSION)


def build(art):
    music = Music(tempo=116, bars=len(PROGRESSION), swing=0.22)
    music.play(MELODY, "bell", volume=0.8, decay=2.5, echo=0.22)
    music.play(accompaniment("{0} - . {0} {1} - . {1}"), "triangle", volume=0.9, decay=1.2)
    music.play(accompaniment(". . {2} . . {2} - ."), "square", volume=0.16, decay=3)
    music.drums("khshkksh|khshkhsh", volume=0.55)
    art.sound("sound/bgm_lobby.ogg", music)
