"""The backdrops and effects of the school's services: the infirmary, the recruiting yard, the job board and its jobs."""

from artkit.draw import BLUE, GREEN, INK, PAPER, RED, WHITE, YELLOW, Drawing, circle, rect, shade
from artkit.effects import Effect, spark

from art.school.job_pictures import JOB_PICTURES, job_picture

WARD = "#dfe9ee"
YARD = "#c9b48c"


def ward():
    """A sick bay: beds with red-cross blankets under a row of windows, and a medicine cabinet."""
    shapes = [rect(-640, -316, 1280, 632, shade(WARD, 0.55), ink=0), rect(-640, 166, 1280, 150, shade("#9fb7c4", 0.55), ink=0)]
    shapes += [rect(-600 + 230 * i, -260, 170, 130, shade("#9cc7e6", 0.6), 6) for i in range(6)]
    for i in range(4):
        x = -560 + 300 * i
        shapes += [rect(x, 120, 60, 90, shade(WHITE, 0.6), 8), rect(x, 130, 240, 70, shade(PAPER, 0.6), 10)]
        shapes += [rect(x + 130, 141, 16, 48, shade(RED, 0.6), 2, ink=0), rect(x + 114, 157, 48, 16, shade(RED, 0.6), 2, ink=0)]
    shapes += [rect(440, -80, 160, 220, shade("#f2f2f2", 0.6), 8), rect(504, -4, 32, 12, shade(RED, 0.6), ink=0),
               rect(514, -14, 12, 32, shade(RED, 0.6), ink=0)]
    return Drawing.centred(1280, 632, *shapes)


def yard():
    """A drill yard: a sand ground with lanes, a flag on its pole and straw practice dummies."""
    shapes = [rect(-640, -316, 1280, 632, shade("#8fb5d9", 0.5), ink=0), rect(-640, -14, 1280, 330, shade(YARD, 0.55), ink=0)]
    shapes += [rect(-640, 30 + 70 * i, 1280, 6, shade(PAPER, 0.45), ink=0) for i in range(4)]
    shapes += [rect(-40, -280, 10, 280, shade(INK, 0.5), ink=0), rect(-30, -280, 140, 80, shade(RED, 0.6), 4)]
    for i in range(5):
        x = -560 + 280 * i
        shapes += [rect(x - 6, 20, 12, 120, shade("#8a6238", 0.55), ink=2), circle(x, 4, 34, shade("#e3c46b", 0.6)),
                   rect(x - 50, 56, 100, 14, shade("#8a6238", 0.55), ink=2)]
    return Drawing.centred(1280, 632, *shapes)


def note(colour):
    """A pinned notice of the job board."""
    return Drawing.centred(120, 140, rect(-50, -60, 100, 120, PAPER, 6, ink=4), circle(0, 46, 9, colour, ink=3),
                           *[rect(-36, 18 - 20 * i, 72, 8, shade(INK, 0.6), 2, ink=0) for i in range(4)])


def job_board():
    """The notices of the job board that sway while it waits, and leap and sparkle while any job is worked."""
    notes = [note(colour) for colour in (RED, BLUE, YELLOW, GREEN)]
    spots = [(-420, 0), (-150, 6), (150, -4), (420, 2)]
    idle = Effect("ui_fx_albabg_idle", 3)
    for index, (drawing, at) in enumerate(zip(notes, spots)):
        swing = 4 if index % 2 else -4
        idle.layer(drawing, at).move(0, rotation=0).move(1.5, rotation=swing).move(3, rotation=0)
    action = Effect("ui_fx_albabg_action", 1.2, idle.skeleton)
    for index, (drawing, at) in enumerate(zip(notes, spots)):
        hop = action.layer(drawing, at)
        start = index * 0.15
        hop.move(0, y=0).move(start, y=0).move(start + 0.3, "out", y=18).move(start + 0.6, "in", y=0).move(1.2, y=0)
        action.burst(spark(YELLOW, 12), count=3, distance=60, at=at, start=start, end=start + 0.7)
    return idle, action


def job_working(job):
    """The picture of a job: it bobs gently while it waits, and hops among rising sparks while it is worked."""
    picture = job_picture(job)
    idle = Effect(f"ui_fx_job_{job}_idle", 2)
    idle.layer(picture).move(0, y=0).move(1, y=-6).move(2, y=0)
    action = Effect(f"ui_fx_job_{job}_action", 1.2, idle.skeleton)
    action.glow(YELLOW, 54)
    action.layer(picture).move(0, y=0, rotation=0).move(0.3, "out", y=-14, rotation=-6).move(0.6, "in", y=0, rotation=0)
    action.burst(spark(WHITE), count=4, distance=56, spread=120)
    return idle, action


def build(art):
    art.picture("Img/ui/lobbybg/ui_board_csbg_0.png", ward())
    art.picture("Img/ui/lobbybg/ui_board_crewbg_0.png", yard())
    boards = [("Img/ui/effect/ui_fx_albabg", job_board())]
    jobs = [(f"Img/ui/effect/ui_fx_job_{job}", job_working(job)) for job in JOB_PICTURES]
    for key, effects in boards + jobs:
        for effect in effects:
            art.effect(effect, loop=True, key=key)
