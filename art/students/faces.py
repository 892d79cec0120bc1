"""Expressions, with the eyewear and marks that go over them. Coordinates are those of the head."""

from typing import NamedTuple

from artkit.draw import INK, SKY, WHITE, circle, clip, ellipse, group, line, mix, path, rect, shade, text, tint

from .look import CLOTH_WHITE, FINE

NEAR_EYE, FAR_EYE = (-4, 8), (28, 8)
FAR_SQUEEZE = 0.84
MOUTH = (14, 27)
THROAT, TONGUE = "#7a2436", "#f4828c"

# Eyes and brows are drawn with the nose to their right. A lid runs from the outer to the inner corner.
LIDS = {
    "round": "M-10 0C-10 -14 10 -14 10 0",
    "sharp": "M-10.5 -5C-5 -9.5 5 -8 10 -2",
    "sleepy": "M-10 -2C-4 -5 4 -5 10 -2",
    "angry": "M-10.5 -8C-4 -7.5 4 -4 10 0",
    "sad": "M-10 0C-6 -6 3 -10 10 -7",
    "wide": "M-10.5 0C-10.5 -16 10.5 -16 10.5 0",
}
SHUT_EYES = {
    "shut": "M-9 2Q0 8 9 2",
    "joy": "M-9 4Q0 -9 9 4",
    "wince": "M-8 -7L8 1L-8 7",
    "out": "M-7 -6L7 8M7 -6L-7 8",
    "dizzy": "M0 1a2 2 0 0 1 4 0a4.5 4.5 0 0 1 -9 0a7 7 0 0 1 14 0a9 9 0 0 1 -14 7",
}
BROWS = {"calm": "M-8 -16Q0 -20 7 -17", "set": "M-9 -16L8 -12", "angry": "M-9 -17L9 -7", "worried": "M-9 -12L7 -18",
         "raised": "M-8 -19Q0 -24 7 -20"}


def open_mouth(outline, teeth=True):
    inside = [ellipse(1, 10, 7, 6, TONGUE, ink=0), teeth and rect(-14, -10, 28, 7.5, WHITE, ink=0)]
    return [path(outline, THROAT, ink=0), clip(path(outline, THROAT, ink=0), inside), line(outline, INK, 2.5)]


MOUTHS = {
    "smile": line("M-7 -1Q0 5 7 -2", INK, 2.6),
    "smirk": line("M-7 1Q2 3 8 -3", INK, 2.6),
    "frown": line("M-6 3Q0 -3 6 3", INK, 2.6),
    "wobble": line("M-9 1q3 -4 6 0t6 0t6 0", INK, 2.6),
    "grit": [path("M-10 -3L10 -4Q12 1 9 5L-9 6Q-12 2 -10 -3Z", WHITE, ink=2.5), line("M-3 -3V5M4 -3V5", INK, 1.3)],
    "laugh": open_mouth("M-10 -4Q0 -2 10 -5Q9 9 0 9Q-8 9 -10 -4Z"),
    "shout": open_mouth("M-9 -5Q0 -8 9 -6Q13 8 6 9L-5 10Q-13 9 -9 -5Z"),
    "talk": open_mouth("M-6 -2Q0 -2 6 -3Q6 6 0 6Q-5 6 -6 -2Z", teeth=False),
    "gasp": open_mouth("M-5 2C-6 -7 6 -7 5 2C6 11 -6 11 -5 2Z", teeth=False),
}


class Expression(NamedTuple):
    """None stands for the student's own."""

    eyes: str | None
    brows: str | None
    mouth: str | None
    sweat: bool = False


EXPRESSIONS = {
    "normal": Expression(None, None, None),
    "blink": Expression("shut", None, None),
    "talk": Expression(None, None, "talk"),
    "fierce": Expression("angry", "angry", "grit"),
    "shout": Expression("angry", "angry", "shout"),
    "happy": Expression("joy", "raised", "laugh"),
    "proud": Expression(None, "set", "laugh"),
    "hurt": Expression("wince", "worried", "shout", sweat=True),
    "out": Expression("out", "worried", "gasp"),
    "dizzy": Expression("dizzy", "worried", "wobble"),
    "sad": Expression("sad", "worried", "frown"),
    "shock": Expression("wide", "raised", "gasp", sweat=True),
}


def eye(look, kind, gaze):
    if kind in SHUT_EYES:
        return line(SHUT_EYES[kind], INK, 2.2 if kind == "dizzy" else 3.6)
    lid = LIDS[kind]
    white = path(lid + "C11 15 -11 15 -10 0Z", WHITE, ink=0)
    size = {"wide": 0.5, "angry": 0.85}.get(kind, 1)
    iris = group(ellipse(0, 0, 7, 10, shade(look.iris, 0.2), ink=1.4), ellipse(0, 5, 5, 4, tint(look.iris, 0.3), ink=0),
                 ellipse(0, -1, 3.6, 5.4, INK, ink=0), circle(-2.6 * gaze, -3, 2.7, WHITE, ink=0),
                 circle(2.8 * gaze, 4.5, 1.2, WHITE, ink=0), at=(2 * gaze, 1), scale=size)
    corner = lid[1:lid.index("C")]
    lashes = look.has("lashes") and path(f"M{corner}l-5 -5l7 1Z", INK, ink=2)
    return [white, clip(white, iris), line("M-6 10.2Q0 13 6 10.2", INK, 1.4), line(lid, INK, 3.6), lashes]


def both_sides(draw):
    return [group(draw(1), at=NEAR_EYE), group(draw(-1), at=FAR_EYE, scale=(-FAR_SQUEEZE, 1))]


MARKS = {
    "freckles": [circle(x, y, 1.1, "#b5653a", ink=0) for x, y in ((-14, 23), (-9, 25), (-5, 22), (31, 23), (35, 22))],
    "plaster": group(rect(-8, -3.2, 16, 6.4, "#fff3dc", radius=2, ink=1.6), line("M-2.5 -2V2M2.5 -2V2", "#d9b58a", 1.2),
                     at=(13, 17), rotate=-10),
    "scar": line("M-19 12L-9 30M-19 21L-12 17M-15 27L-8 23", "#a8483f", 2),
    "moustache": path("M14 19Q3 15 -3 26Q8 28 14 23Q21 28 30 24Q25 15 14 19Z", "#4a342b", ink=2),
    "mask": [line("M-14 22L-31 12M-12 33L-30 22", CLOTH_WHITE, 2),
             path("M-14 20Q14 13 43 19Q42 38 12 41Q-10 40 -14 20Z", CLOTH_WHITE, ink=2.6),
             line("M0 26H32M3 32H28", "#c3c6d4", 1.6)],
    "glasses": [both_sides(lambda _: circle(0, 0, 14, WHITE, ink=2.6, fill_opacity=0.18)),
                line("M10 6Q13 3 16 6M-18 5L-31 4", INK, 2.6)],
    "sunglasses": [both_sides(lambda gaze: [path("M-14 -9H15Q15 12 0 12Q-14 12 -14 -9Z", "#2b3048", ink=2.6),
                                            line(f"M{-6 * gaze} 4l{7 * gaze} -8", "#8fa3d6", 2.4)]),
                   line("M-18 1L-31 3", INK, 3)],
    "eye_patch": [line("M-28 -12L18 3M38 8L44 10", INK, 2.4),
                  path("M17 -2H39Q41 20 28 20Q16 20 17 -2Z", "#2b3048", ink=2.6)],
}


def face(look, name):
    if look.has("faceless"):
        return text("?", 10, 8, 46, "#aab4dd", ink=0)
    expression = EXPRESSIONS[name]
    is_tough = look.eyes == "sharp"
    brow = BROWS[expression.brows or ("set" if is_tough else "calm")]
    blush = mix(look.skin, "#f2586b", 0.35)
    return [
        not is_tough and [ellipse(-13, 23, 7, 4, blush, ink=0), ellipse(35, 22.5, 4.5, 3.5, blush, ink=0)],
        both_sides(lambda gaze: eye(look, expression.eyes or look.eyes, gaze)),
        both_sides(lambda _: line(brow, mix(look.hair_colour, INK, 0.7), 2.6 if look.has("lashes") else 3.8)),
        line("M15 16l2 2.5", mix(look.skin, "#8a3b2b", 0.5), 2),
        group(MOUTHS[expression.mouth or ("smirk" if is_tough else "smile")], at=MOUTH),
        [shapes for mark, shapes in MARKS.items() if look.has(mark)],
        expression.sweat and path("M-27 -24Q-17 -10 -22 -6Q-27 -3 -32 -7Q-35 -12 -27 -24Z", SKY, ink=FINE),
    ]
