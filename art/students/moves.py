"""Every animation of the rig. A fighter's blows follow from the style of the prop in hand."""

import math
from typing import Callable, NamedTuple

from .rig import RESOLUTION, Pose, Rig

PREFIX = "kid_char_"
COMBO_TIMES = ((0.22, 0.55), (0.24, 0.6), (0.32, 0.75))  # When each basic attack lands, and when it is over.

STAND = Pose()
CROUCHED = Pose(y=4, lean=4, head=-3, near_foot=(-17, 0, 0), far_foot=(17, 0, 0))
COILED = CROUCHED.but(x=-9, y=7, lean=-13, head=8, twist=-0.15, sway=-10, squash=0.96, face="fierce")
LUNGE = CROUCHED.but(x=17, y=10, lean=19, head=-13, twist=1, far=(-50, 70), near_foot=(-16, -6, 25),
                     far_foot=(36, 0, 0), sway=34, face="shout")
RISEN = LUNGE.but(x=14, y=-12, lean=-6, head=-8, near_foot=(0, -8, 45), far_foot=(28, -26, 15), sway=-6, squash=1.06)
AIRBORNE = Pose(y=-4, near_foot=(-14, -12, 35), far_foot=(16, -22, 10), near=(-65, -20), far=(85, 30), prop=-40,
                sway=24)
DOWN = Pose(x=26, y=25, roll=-72, head=6, near=(-8, 14), far=(75, 40), prop=-185, near_foot=(62, 0, -62),
            far_foot=(60, -12, -75), sway=-12, face="out")


class Blow(NamedTuple):
    wind_up: Pose
    strike: Pose
    flourish: str


class Style(NamedTuple):
    guard: Pose  # Between blows.
    carry: dict  # How the near arm holds the prop when at ease.
    blows: tuple[Blow, Blow, Blow]
    event: str = "attack"


JAB = Blow(COILED.but(near=(10, 110), far=(15, 125)),
           LUNGE.but(twist=-0.1, near=(-10, 110), far=(108, 0), far_reach=1.4), "streak")
CROSS = Blow(COILED.but(near=(-75, 115), far=(70, 50)), LUNGE.but(near=(104, 0), near_reach=1.45), "streak")
UPPERCUT = Blow(COILED.but(y=14, lean=16, head=-12, near=(-55, 70), far=(50, 90)),
                RISEN.but(near=(92, 38), near_reach=1.5), "rising")
CHOP = Blow(COILED.but(near=(215, 15), far=(65, 30), prop=-65), LUNGE.but(near=(84, 6), near_reach=1.15, prop=82),
            "falling")
SWEEP = Blow(COILED.but(y=12, lean=10, head=-6, near=(-65, 10), far=(60, 50), prop=245),
             RISEN.but(near=(88, 12), near_reach=1.15, prop=58), "rising")
THRUST = Blow(COILED.but(near=(-70, 100), far=(75, 20), prop=100), LUNGE.but(near=(100, 0), near_reach=1.2, prop=72),
              "streak")
OVERARM = Blow(COILED.but(near=(225, 10), far=(85, 10), prop=-40, far_foot=(17, -14, -15)),
               LUNGE.but(near=(92, 5), near_reach=1.2, prop=70), "falling")
UNDERARM = Blow(COILED.but(y=11, lean=12, head=-8, near=(-75, 0), far=(60, 30), prop=-50),
                RISEN.but(y=-2, near=(85, 15), near_reach=1.2, prop=40), "rising")
SHOT = Blow(COILED.but(near=(-25, 105), far=(40, 70), prop=100),
            LUNGE.but(x=9, lean=8, head=-6, near=(88, 4), near_reach=1.15, prop=82), "waves")
HIGH_SHOT = Blow(SHOT.wind_up.but(y=13, prop=115), RISEN.but(near=(76, 4), near_reach=1.15, prop=92), "waves")

STYLES = {
    "punch": Style(CROUCHED.but(near=(-5, 105), far=(48, 78)), {"near": (-42, 85)}, (JAB, CROSS, UPPERCUT)),
    "swing": Style(CROUCHED.but(near=(-38, 22), far=(40, 65), prop=-48), {"near": (-34, 12), "prop": -42},
                   (CHOP, THRUST, SWEEP)),
    "throw": Style(CROUCHED.but(near=(-48, 4), far=(45, 55), prop=-18), {"near": (-42, 0), "prop": -14},
                   (OVERARM, UNDERARM, OVERARM), "fire"),
    "aim": Style(CROUCHED.but(near=(-40, 16), far=(35, 70), prop=-52), {"near": (-34, 12), "prop": -48},
                 (SHOT, SHOT, HIGH_SHOT), "fire"),
}


def cycle(seconds, pose_at: Callable[[float], Pose], steps=8):
    """The keys of a loop, from the pose at each angle of one turn."""
    return [(seconds * step / steps, pose_at(2 * math.pi * step / steps), "linear") for step in range(steps + 1)]


def breathing(pose, depth=1.0):
    """A bounce that head, arms and hair follow a little late."""
    def pose_at(angle):
        now, late = depth * (1 - math.cos(angle)), depth * math.sin(angle - 0.6)
        return pose.shifted(y=1.7 * now, head=1.6 * late, near=(2.5 * late, 0), far=(-3 * late, 0), prop=2 * late,
                            sway=5 * late)
    return pose_at


def running(base, armed, effort=1.0):
    def foot(angle):
        lift = max(0, math.cos(angle + 0.5))
        return 25 * effort * math.sin(angle) + 2, -19 * lift, -28 * math.sin(angle) + 20 * lift

    def pose_at(angle):
        swing = math.sin(angle)
        return base.but(x=4, y=2.5 * math.cos(2 * angle + 0.6), lean=12 * effort, head=-8 + 2 * math.sin(2 * angle),
                        near=(-48 - 12 * swing, 20) if armed else (-12 - 52 * swing, 85), far=(18 + 52 * swing, 80),
                        prop=-68 + 6 * swing, near_foot=foot(angle), far_foot=foot(angle + math.pi),
                        sway=32 + 9 * math.sin(2 * angle))
    return pose_at


def in_air(pose, height):
    return pose.shifted(y=-height, near_foot=(0, -height, 0), far_foot=(0, -height, 0))


class Moves:
    """Gives a student's rig its animations, group by group."""

    def __init__(self, look, resolution=RESOLUTION):
        self.rig = Rig(look, resolution)
        self.style = STYLES[self.rig.prop.style]
        self.armed = self.rig.prop.shapes is not None
        self.guard = self.style.guard
        self.ease = STAND.but(**self.style.carry)
        self.triumph = STAND.but(lean=3, head=5, near=(-118, -32), near_reach=1.25, far=(48, -85), prop=-16,
                                 near_foot=(-15, 0, 0), far_foot=(15, 0, 0), face="happy")

    def add(self, name, *keys):
        return self.rig.animate(PREFIX + name, keys)

    def add_everyday(self):
        """What anyone does about the school."""
        ease = self.ease
        self.add("idle", *cycle(1.0, breathing(self.guard)))
        self.add("move", *cycle(0.52, running(self.guard, self.armed)))
        for name in ("stand", "idle_1"):
            self.blink(self.add(name, *cycle(2.4, breathing(ease, 0.55))), 1.7)
        musing = ease.but(head=-9, lean=-3, far=(48, -85), sway=-5)
        self.blink(self.add("idle_2", (0, ease), (0.5, musing), (1.3, musing.but(y=1.5)),
                            (1.9, musing.but(head=7, sway=6)), (2.6, musing.but(head=6)), (3.1, ease)), 1.4)
        stretch = ease.but(y=-2, lean=-7, head=-7, near=(-125, -25), far=(118, 20), far_reach=1.15, squash=1.04,
                           face="blink")
        self.add("idle_3", (0, ease), (0.4, ease.but(y=3, face="blink")), (1.0, stretch),
                 (1.6, stretch.but(lean=3, face="happy")), (2.1, ease.but(y=2)), (2.8, ease))
        self.add("ready", *cycle(0.8, breathing(self.guard.but(face="proud"), 1.3)))
        self.add("bye", *cycle(0.7, lambda angle: ease.but(
            y=1 + math.cos(angle), lean=-5, head=-5 + 2 * math.sin(angle), far=(98, 28 + 30 * math.sin(angle)),
            far_reach=1.25, sway=5 * math.sin(angle), face="happy")))
        busy = ease.but(y=2, lean=7, head=5, twist=0.5, far=(55, 35), near=(45, 40), prop=75, face="proud")
        raised = busy.but(y=0, lean=0, head=0, near=(62, 52), prop=48, far=(45, 55), sway=-6)
        self.add("work", (0, busy), (0.35, raised), (0.5, busy.but(y=4, sway=10), "in"), (0.7, busy))

    def add_fighting(self):
        self._add_blows()
        self._add_leaps()
        self._add_suffering()
        self._add_victory()
        self._add_skills()

    def blink(self, animation, time):
        self.rig.express(animation, time, "blink")
        self.rig.express(animation, time + 0.1, "normal")

    def _strike(self, name, blow, lands, seconds):
        """Winds up, hangs for a moment, snaps into the blow, holds it and recovers."""
        hold = lands + (seconds - lands) * 0.45
        follow_through = blow.strike.shifted(x=2, lean=3, prop=9, sway=-22).but(face="fierce")
        animation = self.add(name, (0, self.guard.but(face="fierce")), (lands * 0.6, blow.wind_up, "out"),
                             (lands - 0.06, blow.wind_up.shifted(x=-1.5, lean=-3)), (lands, blow.strike, "in"),
                             (hold, follow_through, "out"), (seconds, self.guard))
        self.rig.flash(animation, lands - 0.02, blow.flourish)
        if self.rig.prop.style == "throw" and blow in self.style.blows:  # It flies off, and there is another.
            animation.fade("prop", 0, 1).fade("prop", lands, 0, "hold").fade("prop", hold, 0).fade("prop", seconds, 1)
        return animation

    def _add_blows(self):
        for index, (lands, seconds) in enumerate(COMBO_TIMES):
            attack = self._strike(f"attack_{index + 1}", self.style.blows[index], lands, seconds)
            attack.event(lands, self.style.event).event(lands + 0.1, "move")

    def _add_leaps(self):
        self.add("jump", *cycle(0.5, breathing(AIRBORNE, 0.6), steps=4))
        dive = AIRBORNE.but(lean=-18, head=14, far_foot=(44, -16, -50), near_foot=(-2, -18, 40), far=(60, 70), sway=45,
                            face="shout")
        self.add("jumpattack", *cycle(0.4, breathing(dive, 0.5), steps=4))
        self.add("land", (0, self.guard.but(y=8)), (0.07, self.guard.but(y=15, lean=14, squash=0.88, sway=-18), "out"),
                 (0.25, self.guard))
        self.add("charge", *cycle(0.34, running(self.guard.but(face="shout"), self.armed, effort=1.4)))

    def _add_suffering(self):
        reeling = self.guard.but(x=-12, y=3, lean=-20, head=-14, near=(-62, 30), far=(95, 25), prop=-60,
                                 far_foot=(18, -8, -30), sway=-30, face="hurt")
        self.add("damage", (0, self.guard.but(squash=0.92, face="hurt")), (0.06, reeling, "out"),
                 (0.2, reeling.but(lean=-13, head=-4, sway=8)), (0.38, self.guard))
        self.rig.circle_stars(self.add("stun", *cycle(1.2, lambda angle: CROUCHED.but(
            x=4 * math.sin(angle), y=7, lean=6 + 7 * math.sin(angle - 0.6), head=10 * math.sin(angle - 1.3),
            near=(-12, 0), far=(14, 0), prop=-95, sway=10 * math.sin(angle - 2), face="dizzy"))))
        flung = DOWN.but(x=6, y=-22, roll=-48, head=-14, near_foot=(40, -34, -40), far_foot=(40, -52, -60),
                         near=(-60, 10), face="hurt")
        self.add("dead", (0, reeling), (0.2, flung, "out"), (0.4, DOWN.but(squash=0.9), "in"),
                 (0.52, in_air(DOWN, 9).shifted(far_foot=(-4, -14, 0)), "out"), (0.66, DOWN, "in"),
                 (0.8, DOWN)).event(0.4, "dust_dead")
        self.rig.circle_stars(self.add("dead_idle", (0, DOWN), (0.7, DOWN.shifted(head=2, far_foot=(0, -3, 8))),
                                       (1.4, DOWN)))

    def _add_victory(self):
        triumph = self.triumph
        dip = triumph.but(y=9, near=(-85, -70), near_reach=1, squash=0.95, sway=-8)
        self.add("win_pre", (0, self.guard), (0.16, dip), (0.36, in_air(triumph, 30).but(squash=1.05, sway=16), "out"),
                 (0.55, dip, "in"))
        self.rig.flash(self.add("win", (0, dip), (0.22, in_air(triumph, 12).but(sway=14), "out"),
                                (0.42, triumph.but(y=4), "in"), (0.56, triumph), (0.9, dip)), 0.2, "sparkles", 0.5)

    def _add_skills(self):
        thrust = THRUST if self.armed else CROSS
        long_lunge = thrust.strike.shifted(x=22, lean=8, near=(8, 0), prop=-8, near_foot=(18, -6, 15),
                                           far_foot=(22, 0, 0))
        for name, blow, lands in (
            ("throw", OVERARM, 0.55),
            ("shout", SHOT._replace(strike=SHOT.strike.but(lean=15, head=-16, sway=50)), 0.5),
            ("rush", thrust._replace(strike=long_lunge), 0.45),
        ):
            self._skill(self._strike(f"skill_{name}", blow, lands, lands + 0.55), lands)
        self._add_smash()
        self._add_cheer()
        self._add_guard()
        self._add_spin()

    def _add_smash(self):
        heavy = CHOP if self.armed else CHOP._replace(strike=CHOP.strike.but(near_reach=1.5))
        crushing = heavy.strike.shifted(y=8, lean=10, near=(-6, 0), prop=6).but(squash=0.92)
        smash = self.add("skill_smash", (0, self.guard), (0.22, COILED.but(y=15, near=(60, 60)), "out"),
                         (0.5, in_air(heavy.wind_up, 52).but(squash=1.06), "out"), (0.62, crushing, "in"),
                         (0.88, crushing.but(squash=1, sway=5, face="fierce"), "out"), (1.15, self.guard))
        self.rig.flash(smash, 0.59, "falling", 0.22)
        self._skill(smash, 0.62)

    def _add_cheer(self):
        cheer = self.add("skill_cheer", (0, self.guard),
                         (0.28, self.ease.but(y=12, lean=10, head=8, squash=0.95, face="blink")),
                         (0.5, in_air(self.triumph, 22).but(squash=1.05, sway=18), "out"),
                         (0.72, self.triumph.but(y=5), "in"), (0.9, self.triumph), (1.15, self.guard))
        self.rig.flash(cheer, 0.48, "sparkles", 0.5)
        self._skill(cheer, 0.5)

    def _add_guard(self):
        braced = CROUCHED.but(y=12, lean=10, head=2, twist=0.8, near=(62, 62), far=(75, 70), near_reach=1.2, prop=5,
                              near_foot=(-25, 0, 0), far_foot=(24, 0, 0), face="fierce")
        guard = self.add("skill_guard", (0, self.guard),
                         (0.28, STAND.but(y=-2, lean=-8, near=(-70, 20), far=(80, 20), prop=-40, face="blink")),
                         (0.4, braced.but(squash=0.93, sway=20), "in"), (0.55, braced), (0.85, braced),
                         (1.05, self.guard))
        self.rig.flash(guard, 0.4, "barrier", 0.5)
        self._skill(guard, 0.4)

    def _add_spin(self):
        whirling = CROUCHED.but(y=0, twist=0.8, near=(88, 0), far=(-85, 0), near_reach=1.2, prop=90,
                                near_foot=(-6, 0, 0), far_foot=(12, -12, 30), sway=60, face="shout")
        hits = (0.36, 0.6, 0.84)
        keys = [(0, self.guard), (0.26, COILED.but(near=(-80, 10), far=(70, 60), prop=-80), "out")]
        for hit in hits[:-1]:
            keys += [(hit, whirling), (hit + 0.06, whirling.but(facing=0.6), "in"),
                     (hit + 0.061, whirling.but(facing=-0.6), "hold"),
                     (hit + 0.12, whirling.but(facing=-1), "out"), (hit + 0.18, whirling.but(facing=-0.6), "in"),
                     (hit + 0.181, whirling.but(facing=0.6), "hold")]
        finish = LUNGE.but(near=(98, 0), near_reach=1.25, prop=76)
        spin = self.add("skill_spin", *keys, (hits[-1], finish, "out"), (1.05, finish.but(sway=8)), (1.3, self.guard))
        for hit in hits:
            self.rig.flash(spin, hit - 0.02, "whirl", 0.2)
        for hit in hits[:-1]:
            spin.event(hit, "subaction")
        self._skill(spin, hits[-1])

    @staticmethod
    def _skill(animation, lands):
        animation.event(0, "skill_awakening").event(lands, "skill_effect01").event(lands, "action")
        animation.event(lands + 0.1, "skill_effect02")


def student(look, fights=True):
    """The finished skeleton of a look."""
    moves = Moves(look)
    moves.add_everyday()
    if fights:
        moves.add_fighting()
    return moves.rig.skeleton
