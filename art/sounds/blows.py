"""The sounds of swinging, hitting and being hit."""

from artkit.sound import Sound


def thud(pitch, seconds):
    """A slap of noise on a falling thump: lower and longer is heavier."""
    return Sound(peak=0.7).tone(pitch, seconds, to=pitch / 4, timbre="sine", volume=1.4).noise(pitch * 14, seconds / 2,
                                                                                               to=pitch * 3)


SOUNDS = {
    "pc_swing": Sound(peak=0.35).noise(500, 0.16, to=3500, attack=0.07, decay=2),
    "pc_hit": thud(190, 0.14),
    "pc_hitdamage": thud(150, 0.18).tone(330, 0.1, to=160, timbre="square", volume=0.25),
    "pc_hitdamageRect": thud(120, 0.26).noise(1600, 0.22, to=300, volume=0.7),
    "pc_atkthrow": Sound(peak=0.4).noise(1200, 0.12, to=4200, attack=0.02).tone(420, 0.08, to=900, volume=0.5),
    "pc_attack1": thud(260, 0.12),
    "pc_attack2": thud(225, 0.14),
    "pc_attack3": thud(180, 0.22),
    "pc_attack4": thud(160, 0.32).noise(700, 0.4, to=150, volume=0.6),
    "pc_attack5": thud(135, 0.42).noise(900, 0.55, to=100, volume=0.7),
}


def build(art):
    for name, sound in SOUNDS.items():
        art.sound(f"sound/{name}.ogg", sound)
