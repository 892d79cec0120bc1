"""The still pictures of the cast, taken from the rig: faces, deck pictures and card art."""

from artkit.draw import INK, WHITE, Drawing, circle, ellipse, group, polar, polygon, radial, rect, shade, tint

from .cast import CAST, COMBATANTS
from .look import BIG
from .moves import Moves

BUST_SLOTS = ("tail0", "tail1", "back_hair", "coat", "far_arm", "torso", "head", "face", "near_arm")


class Model:
    """A student who holds still for pictures."""

    def __init__(self, look):
        self.look = look
        self.moves = Moves(look)
        self.eye_level = -self.moves.rig.head_height

    def posed(self, pose, slots=None):
        self.moves.rig.animate("still", [(0, pose)])
        return self.moves.rig.skeleton.still("still", slots=slots)

    def showing_off(self):
        """A pose with the prop on show beside the face."""
        stance = self.moves.guard.but(lean=-2, head=4, near_foot=(-21, 0, 0), far_foot=(21, 0, 0), sway=14,
                                      face="proud")
        if not self.moves.armed:
            return self.posed(stance.but(twist=0.35, near=(-38, 120), far=(78, 52), far_reach=1.3, near_reach=1.15))
        if self.look.build is BIG:
            return self.posed(stance.but(twist=0.15, near=(-40, -12), prop=-10, far=(30, 85)))
        return self.posed(stance.but(near=(-66, -24), near_reach=1.12, prop=-14, far=(62, 62), far_reach=1.1))


def rays(x, y, colour, count=14, **style):
    step = 360 / count
    return [polygon([(x, y), polar(900, step * index, x, y), polar(900, step * (index + 0.5), x, y)], colour, ink=0,
                    **style)
            for index in range(count)]


def face(model):
    accent = model.look.accent
    bust = model.posed(model.moves.ease.but(near=(-12, 0), far=(12, 0)), BUST_SLOTS)
    return Drawing(128, 128, rect(0, 0, 128, 128, radial(tint(accent, 0.7), tint(accent, 0.2)), ink=0),
                   rays(64, 70, WHITE, opacity=0.18), group(bust, at=(62, 65 - model.eye_level * 1.06), scale=1.06))


def deck_picture(model):
    bust = model.posed(model.moves.guard.but(y=0, lean=0, head=2, prop=-20))
    return Drawing(140, 180, group(bust, at=(70, 84 - model.eye_level * 1.1), scale=1.1))


def cut_out(model):
    return Drawing(512, 512, group(model.showing_off(), at=(272, 500), scale=2.35))


def card(model):
    accent = model.look.accent
    dots = [circle(column * 24 + row % 2 * 12, 640 - row * 20, 9 - row * 0.8, shade(accent, 0.3), ink=0)
            for row in range(11) for column in range(21)]
    return Drawing(480, 640, rect(0, 0, 480, 640, radial(tint(accent, 0.75), accent), ink=0),
                   rays(250, 290, WHITE, opacity=0.2), group(dots, opacity=0.45),
                   ellipse(260, 578, 160, 26, INK, ink=0, opacity=0.3),
                   group(model.showing_off(), at=(262, 580), scale=2.4))


def build(art):
    models = {key: Model(look) for key, look in CAST.items()}
    art.sheet("character/faces.plist", {f"face_{key}.png": face(model) for key, model in models.items()})
    art.sheet("character/decks.plist", {f"deck_{key}.png": deck_picture(models[key]) for key in COMBATANTS})
    for key in COMBATANTS:
        art.picture(f"character/card/{key}.png", cut_out(models[key]))
        art.picture(f"character/card/{key}.jpg", card(models[key]))
