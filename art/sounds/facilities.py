"""What each member of the staff sounds like when set to work."""

from artkit.sound import Sound

WORK = {
    100000: Sound().run("C5 G5 E6", step=0.09, ring=0.35, timbre="bell"),  # an idea
    100001: Sound().run("E5 G5 C6", step=0.12, ring=0.3, timbre="sine"),  # a lullaby
    100002: Sound().tone("C3", 0.12, to="G2").tone("C3", 0.16, at=0.18, to="E2"),  # crates set down
    100004: Sound(peak=0.5).tone("A6", 0.1, timbre="sine").tone("A6", 0.3, at=0.15, timbre="sine"),  # a whistle
    100005: Sound().run("B5 B5 F6", step=0.16, ring=0.15, timbre="bell"),  # a hammer
    100008: Sound().run("E6 B6 G6 E7", step=0.05, ring=0.5, timbre="bell"),  # a sparkle
    100009: Sound().tone("C4", 0.08, to="G4").tone("E4", 0.08, at=0.1, to="B4").tone("G4", 0.1, at=0.2, to="D5"),  # a pot
}


def build(art):
    for staff, sound in WORK.items():
        art.sound(f"sound/{staff}_work_1.ogg", sound)
