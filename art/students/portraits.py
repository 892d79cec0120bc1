"""The large figures that speak in story scenes: the rig at ease, some 480 pixels tall, standing on (0, 0)."""

from .cast import SPEAKERS
from .moves import Moves, breathing, cycle

SCALE = 2.7
SECONDS = 2.4


def portrait(name, look):
    moves = Moves(look, resolution=SCALE)
    rig, ease = moves.rig, moves.ease
    rig.skeleton.bones["root"].update(scaleX=SCALE, scaleY=SCALE)
    moods = {
        "on": ease.but(far=(38, 55)),
        "off": ease,
        "on_happy": ease.but(lean=-3, head=-5, far=(75, 55), face="happy"),
        "on_angry": moves.guard.but(lean=8, head=-3, face="fierce"),
        "on_sad": ease.but(y=2, lean=6, head=9, far=(4, 6), face="sad"),
        "on_shock": ease.but(x=-4, lean=-9, head=-3, near=(-58, -25), far=(80, 40), sway=-14, face="shock"),
    }
    animations = {mood: rig.animate(f"{name}_{mood}", cycle(SECONDS, breathing(pose, 0.4))) for mood,
                  pose in moods.items()}
    for mood, expressions in (("on", ("talk", "normal")), ("on_angry", ("shout", "fierce"))):
        for beat in range(10):
            rig.express(animations[mood], 0.01 + beat * 0.13, expressions[beat % 2])
    for mood in ("on", "off"):
        moves.blink(animations[mood], 1.9)
    return rig.skeleton


def illustration(name, look):
    """The figure of a card's illustration: proud, and breathing slowly."""
    moves = Moves(look, resolution=SCALE)
    rig = moves.rig
    rig.skeleton.bones["root"].update(scaleX=SCALE, scaleY=SCALE)
    animation = rig.animate(name, cycle(SECONDS * 1.5, breathing(moves.ease.but(lean=-3, far=(75, 55), face="happy"), 0.5)))
    moves.blink(animation, 2.6)
    return rig.skeleton


def build(art):
    for key, look in SPEAKERS.items():
        art.skeleton(f"character/card/talk_{key}", portrait(f"talk_{key}", look))
        art.skeleton(f"character/card/illust_{key}", illustration(f"illust_{key}", look))
