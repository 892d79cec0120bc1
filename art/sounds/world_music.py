"""The tune of the city, heard on the login screen and the world map: a march in G major."""

from artkit.sound import Music

MELODY = """G4 - B4 D5 G5 - - D5 | E5 - C5 E5 G5 - - . | A5 - F#5 D5 A4 - D5 F#5 | G5 - D5 - B4 - . . |
            E5 - G5 B5 - A5 G5 E5 | C5 - E5 G5 - E5 C5 E5 | D5 - F#5 A5 C6 - A5 F#5 | G5 - - - . D5 E5 F#5 |
            G5 - - E5 C5 - E5 G5 | A5 - - F#5 D5 - F#5 A5 | B5 - G5 - D5 - G5 B5 | B5 - A5 G5 E5 - . . |
            A5 - E5 C5 - E5 A5 C6 | A5 - F#5 D5 - F#5 A5 F#5 | G5 - E5 - C5 - E5 - | D5 - - - . D5 B4 A4"""
PROGRESSION = "G C D G Em C D G C D G Em Am D C D".split()
CHORDS = {  # The bass's root and fifth, and the chord above them.
    "G": ("G2", "D3", "D4+G4+B4"),
    "C": ("C3", "G2", "E4+G4+C4"),
    "D": ("D3", "A2", "D4+F#4+A4"),
    "Em": ("E2", "B2", "E4+G4+B4"),
    "Am": ("A2", "E2", "E4+A4+C4"),
}


def build(art):
    chords = [CHORDS[name] for name in PROGRESSION]
    music = Music(tempo=126, bars=len(chords))
    music.play(MELODY, "square", volume=0.34, decay=2, echo=0.18)
    music.play("|".join(f"{root} - {fifth} . {root} - {fifth} ." for root, fifth, _ in chords), "triangle", volume=0.9)
    music.play("|".join(f". {chord} . {chord} . {chord} . {chord}" for *_, chord in chords), "bell", volume=0.22, decay=5)
    music.drums("khshkhsh|khshkkss", volume=0.55)
    art.sound("sound/bgm_world.ogg", music)
