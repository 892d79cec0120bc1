"""The embers that trail from a boss's eyes."""

from artkit.draw import WHITE, Drawing, circle, radial

EMBER = Drawing.centred(32, 32, circle(0, 0, 16, radial(WHITE, (WHITE, 0.6), (WHITE, 0)), ink=0))


def build(art):
    for side in "lr":
        art.particles(f"etc/eye_aura_{side}.plist", EMBER, rate=40, life=0.45, lifeSpread=0.1, angle=125,
                      angleSpread=14, speed=55, speedSpread=15, gravityY=60, startSize=18, endSize=4,
                      startColor="#ff5a3cc0", endColor="#9162d900", additive=True)
