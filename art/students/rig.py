"""The one skeleton that every student shares, and the poses that it can take. It faces right, feet on (0, 0)."""

import math
from dataclasses import dataclass, replace

from artkit.draw import SKY, WHITE, YELLOW, Drawing, line, linear, path, polar, star
from artkit.skeleton import Skeleton

from . import faces, hair, outfits
from .props import PROPS

RESOLUTION = 1.5  # Texture pixels for each unit, since screens and the battle camera enlarge figures.
ANKLE = 8
HEAD_CENTRE = (1, -35)  # From the neck.
HEAD_BOX = (-86, -100, 86, 50)
BACK_HAIR_BOX = (-76, -30, 66, 96)
FACE_BOX = (-38, -28, 48, 44)
SIDES = ("far", "near")


@dataclass(frozen=True)
class Pose:
    """Lengths suit the medium build. An arm is (shoulder, elbow) in degrees: 0 hangs, 90 points ahead, 180 up."""

    x: float = 0  # Of the hips.
    y: float = 0
    roll: float = 0  # Turns the whole body about the hips, clockwise.
    lean: float = 0
    head: float = 0
    twist: float = 0  # At 1 the near shoulder has come to the front.
    near: tuple = (-14, 10)
    far: tuple = (14, 10)
    near_reach: float = 1  # Enlarges the arm, as a comic does for a blow.
    far_reach: float = 1
    prop: float = 0  # Against the torso: 0 is up and 90 ahead.
    near_foot: tuple = (-11, 0, 0)  # x, y and clockwise tilt.
    far_foot: tuple = (11, 0, 0)
    sway: float = 0  # Hair and coat trail behind by this many degrees.
    squash: float = 1
    facing: float = 1
    face: str = "normal"

    def but(self, **changes):
        return replace(self, **changes)

    def shifted(self, **offsets):
        """Adds to numbers, and to each number of a tuple."""
        def add(value, offset):
            return tuple(a + b for a, b in zip(value, offset)) if isinstance(value, tuple) else value + offset
        return replace(self, **{name: add(getattr(self, name), offset) for name, offset in offsets.items()})


def _flourishes():
    """What flashes around a move, drawn about the chest."""
    fading = linear((WHITE, 0.1), (WHITE, 0.8), WHITE)
    rising = linear(WHITE, (WHITE, 0.8), (WHITE, 0.1))
    trailing = linear((WHITE, 0), (WHITE, 0.95), horizontal=True)
    waves = "".join("M{:.0f} {:.0f}A{r} {r} 0 0 1 {:.0f} {:.0f}".format(*polar(r, -26), *polar(r, 26), r=r)
                    for r in (104, 124, 144))
    return {
        "falling": ((16, -120, 156, 60),
                    path("M20 -116C116 -116 176 -30 134 56C130 -20 96 -84 20 -116Z", fading, ink=0)),
        "rising": ((26, -116, 150, 60), path("M30 54C124 58 172 -30 124 -112C126 -40 104 26 30 54Z", rising, ink=0)),
        "streak": ((56, -34, 152, 42),
                   path("M60 -24Q128 -40 148 3Q128 48 60 32Q120 30 128 3Q120 -22 60 -24Z", trailing, ink=0)),
        "whirl": ((-112, -22, 112, 48),
                  path("M-108 0C-110 58 120 58 108 -4Q104 -14 86 -18C112 26 -70 46 -108 0Z", trailing, ink=0)),
        "waves": ((88, -68, 150, 68), line(waves, WHITE, 6, opacity=0.9)),
        "barrier": ((58, -108, 120, 74),
                    path("M64 -102C132 -62 132 34 64 68C96 28 96 -60 64 -102Z", SKY, stroke=WHITE, ink=3, opacity=0.8)),
        "sparkles": ((-92, -124, 92, 10), [star(x, y, size, YELLOW, points=4, inner=0.4, ink=2)
                                           for x, y, size in ((-74, -20, 11), (72, -46, 14), (-62, -104, 13),
                                                              (58, -108, 9), (78, -4, 7))]),
    }


FLOURISHES = _flourishes()


class Rig:
    """A student's skeleton, ready to be given animations."""

    def __init__(self, look, resolution=RESOLUTION):
        self.look = look
        self.resolution = resolution
        self.build = look.build
        self.prop = PROPS[look.prop]
        self.skeleton = Skeleton()
        self._hips_height = ANKLE + self.build.leg - 1.5
        self.head_height = self._hips_height + self.build.torso - 1 - HEAD_CENTRE[1] * self.build.head
        self._faces = {}
        self._swinging = []
        self._add_bones()
        self._add_slots()

    def animate(self, name, keys):
        """Adds an animation from (time, pose) or (time, pose, ease) keys; it lasts until the last one."""
        animation = self.skeleton.animation(name, keys[-1][0])
        for time, pose, *ease in keys:
            for bone, channels in self._channels(pose).items():
                animation.move(bone, time, *ease, **channels)
            self.express(animation, time, pose.face)
        return animation

    def express(self, animation, time, expression):
        animation.show("face", time, self._face(expression))

    def flash(self, animation, time, flourish, seconds=0.16):
        """Shows one of the FLOURISHES, swelling as it fades."""
        box, shapes = FLOURISHES[flourish]
        end = min(time + seconds, animation.duration)
        animation.show("flourish", time, self.skeleton.image(flourish, Drawing.within(*box, shapes, scale=0.75)))
        animation.fade("flourish", time, 1, "hold").fade("flourish", end, 0, "in")
        animation.move("flourish", time, "hold", scale=0.92).move("flourish", end, "out", scale=1.08)

    def circle_stars(self, animation):
        """Sends stars once around the head."""
        image = self.skeleton.image("star", self._part((-12, -12, 12, 12), star(0, 0, 9, YELLOW, ink=2.4)))
        for index in range(3):
            animation.show(f"star{index}", 0, image)
            for step in range(9):
                x, y = polar(1, index * 120 + step * 45)
                animation.move(f"star{index}", animation.duration * step / 8, "linear", x=44 * x, y=10 * y,
                               scale=1 + y / 4)

    def _add_bones(self):
        build, bone = self.build, self.skeleton.bone
        bone("figure")
        bone("hips", "figure", y=-self._hips_height)
        bone("torso", "hips")
        bone("neck", "torso", 1, -build.torso + 1, scaleX=build.head, scaleY=build.head)
        bone("head", "neck", *HEAD_CENTRE)
        for side, sign in zip(SIDES, (1, -1)):
            bone(f"{side}_arm", "torso", sign * (build.width - 3), -build.torso + 10)
            bone(f"{side}_forearm", f"{side}_arm", y=build.arm / 2 - 1)
            bone(f"{side}_hand", f"{side}_forearm", y=build.arm / 2 - 1)
            bone(f"{side}_thigh", "hips", sign * build.width * 0.45)
            bone(f"{side}_shin", f"{side}_thigh", y=build.leg / 2)
            bone(f"{side}_foot", f"{side}_shin", y=build.leg / 2)
        bone("prop", "near_hand")
        chest = -self._hips_height - build.torso * 0.6
        bone("flourish", "figure", build.width - 17, chest)
        for index in range(3):
            bone(f"star{index}", "head", y=-58)
        # The game hangs effects and projectiles on these.
        bone("body", "torso", y=-build.torso * 0.6)
        bone("buff", y=chest)
        bone("fire", x=build.width + 36, y=chest - 6)
        bone("eye_l", "head", *faces.NEAR_EYE)
        bone("eye_r", "head", *faces.FAR_EYE)

    def _add_slots(self):
        look, build, slot = self.look, self.build, self.skeleton.slot
        w = build.width
        for index, (tied_at, shapes) in enumerate(hair.tails(look)):
            self._add_swinging(f"tail{index}", "head", tied_at, self._part((-48, -32, 36, 100), shapes), 1)
        if shapes := hair.back_hair(look):
            self._add_swinging("back_hair", "head", (0, 0), self._part(BACK_HAIR_BOX, shapes), 0.3)
        if shapes := outfits.coat_tails(look):
            box = (-w - 38, -4, w + 20, build.torso + build.leg)
            self._add_swinging("coat", "torso", (0, -build.torso), self._part(box, shapes), 0.7)
        self._add_arm("far")
        for side in SIDES:
            slot(f"{side}_thigh", f"{side}_thigh", self._limb(outfits.thigh(look)))
            slot(f"{side}_shin", f"{side}_shin", self._limb(outfits.shin(look)))
            slot(f"{side}_foot", f"{side}_foot", self._part((-16, -9, 26, 11), outfits.shoe(look)))
        if shapes := outfits.skirt(look):
            slot("skirt", "hips", self._part((-w - 13, -8, w + 13, 26), shapes))
        slot("torso", "torso", self._part((-w - 5, -build.torso - 6, w + 5, 11), outfits.torso(look)))
        slot("head", "head", self._part(HEAD_BOX, hair.head(look)))
        slot("face", "head", image=self._face("normal"))
        self._add_arm("near")
        slot("flourish", "flourish")
        for index in range(3):
            slot(f"star{index}", f"star{index}")

    def _add_swinging(self, name, parent, at, drawing, looseness):
        self.skeleton.slot(name, self.skeleton.bone(name, parent, *at), drawing)
        self._swinging.append((name, looseness))

    def _add_arm(self, side):
        slot, prop = self.skeleton.slot, self.prop
        slot(f"{side}_arm", f"{side}_arm", self._limb(outfits.upper_arm(self.look)))
        slot(f"{side}_forearm", f"{side}_forearm", self._limb(outfits.forearm(self.look)))
        if side == "near" and prop.shapes:
            slot("prop", "prop", self._part((-prop.half_width, -prop.length - 4, prop.half_width, 28), prop.shapes))
        slot(f"{side}_hand", f"{side}_hand", self._part((-18, -18, 18, 18), outfits.hand(self.look)))

    def _face(self, expression):
        """The name of the expression's image, which is drawn when first needed."""
        if expression not in self._faces:
            drawing = self._part(FACE_BOX, faces.face(self.look, expression))
            self._faces[expression] = self.skeleton.image(f"face_{expression}", drawing)
        return self._faces[expression]

    def _part(self, box, shapes):
        return Drawing.within(*box, shapes, scale=self.resolution)

    def _limb(self, shapes):
        half = self.build.limb / 2 + 10
        return self._part((-half, -half, half, 23 + half), shapes)

    def _channels(self, pose):
        """The pose as offsets from the setup pose, by bone."""
        build = self.build
        stride = build.leg / 39
        hips = (pose.x * stride, pose.y * stride)
        channels = {
            "figure": {"scaleX": pose.facing * (2 - pose.squash), "scaleY": pose.squash},
            "hips": {"x": hips[0], "y": hips[1], "rotation": pose.roll},
            "flourish": {"x": max(0, hips[0] - 17) * 1.5},  # Keeps ahead of a long lunge.
            "torso": {"rotation": pose.lean},
            "neck": {"rotation": pose.head},
            "prop": {"rotation": pose.prop + sum(pose.near)},
        }
        for name, looseness in self._swinging:
            channels[name] = {"rotation": (pose.sway - pose.lean * 0.7) * looseness}
        for side, sign in zip(SIDES, (1, -1)):
            shoulder, elbow = getattr(pose, side)
            channels[f"{side}_arm"] = {"rotation": -shoulder, "scale": getattr(pose, f"{side}_reach"),
                                       "x": -sign * pose.twist * build.width * 1.3}
            channels[f"{side}_forearm"] = {"rotation": -elbow}
            x, y, tilt = getattr(pose, f"{side}_foot")
            socket = polar(sign * build.width * 0.45, pose.roll, hips[0], hips[1] - self._hips_height)
            ankle = (x * stride + sign * (build.width - 21) * 0.45, y * stride - ANKLE)
            thigh, knee = _bend_leg(socket, ankle, build.leg)
            channels[f"{side}_thigh"] = {"rotation": thigh - pose.roll}
            channels[f"{side}_shin"] = {"rotation": knee}
            channels[f"{side}_foot"] = {"rotation": tilt - thigh - knee}
        return channels


def _bend_leg(socket, ankle, length):
    """The clockwise turns of thigh and knee that bring the ankle as near to its place as the leg allows."""
    dx, dy = ankle[0] - socket[0], ankle[1] - socket[1]
    bend = math.degrees(math.acos(min(1, math.hypot(dx, dy) / length)))
    return -math.degrees(math.atan2(dx, dy)) - bend, 2 * bend
