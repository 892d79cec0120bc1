"""The sounds of skills, and of what they leave on the field."""

from artkit.sound import Sound


def boom(pitch, seconds):
    return Sound(peak=0.8).tone(pitch, seconds, to=32, timbre="sine", volume=1.6).noise(pitch * 12, seconds, to=90)


def power_chord():
    sound = Sound(peak=0.55)
    for note in ("E3", "B3", "E4"):
        sound.tone(note, 0.55, timbre="saw", decay=3)
    return sound


SOUNDS = {
    "skill_charge": Sound(peak=0.4).tone(240, 0.32, to=960, attack=0.15, decay=1).tone("E6", 0.25, at=0.26, timbre="bell"),
    "skill_whoosh": Sound(peak=0.5).noise(400, 0.28, to=5000, attack=0.08, decay=2.5),
    "skill_boom": boom(130, 0.5),
    "skill_blaze": boom(170, 0.35).noise(2400, 0.6, at=0.05, to=700, volume=0.5),
    "skill_chord": power_chord(),
    "skill_freeze": Sound(peak=0.45).noise(9000, 0.16, to=5000).run("B6 F#7 D7", step=0.035, timbre="bell"),
    "skill_splash": Sound().noise(3200, 0.4, to=600).tone(260, 0.12, to=720, timbre="sine"),
    "skill_hiss": Sound(peak=0.35).noise(5200, 0.7, to=1800, attack=0.08, decay=3),
    "skill_bounce": Sound(peak=0.45).tone(520, 0.09, to=1100, timbre="sine"),
    "skill_heal": Sound(peak=0.45).run("G5 B5 D6 G6", step=0.07, ring=0.45, timbre="bell"),
    "skill_boost": Sound(peak=0.4).run("C5 E5 G5 C6", step=0.05, ring=0.16, timbre="square"),
}


def build(art):
    for name, sound in SOUNDS.items():
        art.sound(f"sound/{name}.ogg", sound)
