"""Small inked drawings of things, for any icon to use. Each is centred on (0, 0) and fits a square of 100."""

from artkit.draw import (BLUE, GREEN, GREY, INK, NAVY, ORANGE, PAPER, PINK, PURPLE, RED, SKY, TEAL, WHITE, WOOD, YELLOW,
                         Drawing, cel, circle, ellipse, group, line, path, rect, shade, star, text, tint, tube)

SIDE = 100
SKIN = "#ffd6ae"
STEEL = "#cfd6e4"
ATTRIBUTE_COLOURS = (RED, BLUE, YELLOW)


def icon(pixels, *shapes):
    """The shapes as a square picture of that many pixels."""
    return Drawing.centred(SIDE, SIDE, *shapes, scale=pixels / SIDE)


def tile(colour, glyph):
    """A glyph on a rounded square."""
    return [cel("M-32-47H32Q47-47 47-32V32Q47 47 32 47H-32Q-47 47-47 32V-32Q-47-47-32-47Z", colour, depth=(0, 6)),
            group(glyph, scale=0.8, at=(0, -2))]


def disc(colour, glyph):
    """A glyph on a round badge."""
    return [circle(0, 0, 46, colour, ink=5), group(glyph, scale=0.72)]


def badged(glyph, badge):
    """A glyph with a smaller one at its lower right."""
    return [group(glyph, scale=0.86, at=(-6, -6)), group(badge, scale=0.54, at=(22, 22))]


def flat(outline, colour, **style):
    """A patch of colour with no outline."""
    return path(outline, colour, ink=0, **style)


def sparkle(x, y, radius, colour=WHITE):
    return star(x, y, radius, colour, points=4, inner=0.3, ink=0)


# Money and goods


def coin():
    return [circle(0, 0, 42, YELLOW, ink=5), circle(0, 0, 30, shade(YELLOW, 0.15), ink=0),
            star(0, 1, 23, tint(YELLOW, 0.6), ink=0), sparkle(-24, -24, 11)]


def gem(colour=PINK):
    return [path("M-26-34H26L44-10L0 42L-44-10Z", colour, ink=0), flat("M-26-34H26L16-10H-16Z", tint(colour, 0.55)),
            flat("M16-10H44L0 42Z", shade(colour)), flat("M-44-10H-16L0 42Z", tint(colour, 0.25)),
            line("M-26-34H26L44-10L0 42L-44-10Z", width=5), sparkle(-20, -20, 10)]


def stone(colour):
    outline = "M-16-38L22-32L42 2L32 34L-22 38L-42 12L-36-18Z"
    return [flat(outline, shade(colour)), flat("M-16-38L22-32L24 8L-14 16L-36-18Z", colour),
            flat("M-16-38L22-32L4-16L-36-18Z", tint(colour, 0.5)), line(outline, width=5)]


def bolt(colour=YELLOW):
    return cel("M12-45L-32 8H-5L-14 45L33-13H6Z", colour, ink=5)


def card(colour=BLUE):
    return [rect(-27, -37, 54, 74, PAPER, 7), rect(-19, -29, 38, 58, colour, 3, ink=0), star(0, 0, 16, WHITE, ink=0)]


def cards():
    return [group(card(RED), rotate=-14, at=(-12, 0), scale=0.95), group(card(), rotate=10, at=(11, 2), scale=0.95)]


def ticket(colour, glyph):
    outline = "M-44-27H44V-9A9 9 0 0 0 44 9V27H-44V9A9 9 0 0 0-44-9Z"
    return group(cel(outline, colour), line("M24-20V20", WHITE, 3, stroke_dasharray="5 6"),
                 group(glyph, scale=0.45, at=(-6, 0)), rotate=-15, scale=0.94)


def sack(glyph):
    return [cel("M-14-22L-24-42H24L14-22Q46 2 40 28Q36 44 0 44Q-36 44-40 28Q-46 2-14-22Z", tint(WOOD, 0.35)),
            tube("M-16-22H16", RED, 5, 3), group(glyph, scale=0.48, at=(0, 14))]


def crate():
    return [rect(-38, -34, 76, 70, WOOD, 5), line("M-28 26L28-24M-28-24L28 26", shade(WOOD), 7),
            rect(-28, -24, 56, 50, "none", ink=3)]


def gift():
    return [rect(-34, -10, 68, 52, RED, 4), rect(-40, -24, 80, 18, tint(RED, 0.2), 4), rect(-8, -24, 16, 66, YELLOW),
            path("M0-24Q-34-26-24-42Q-10-48 0-24Q10-48 24-42Q34-26 0-24Z", YELLOW)]


def padlock():
    return [tube("M-18-4V-18A18 18 0 0 1 18-18V-4", STEEL, 8), rect(-32, -8, 64, 50, YELLOW, 8),
            circle(0, 11, 7, INK, ink=0), line("M0 12V28", width=6)]


# Fighting


def fist(colour=SKIN):
    outline = "M-36-14Q-36-30-24-30Q-18-38-6-35Q2-40 12-34Q34-38 36-16V10Q36 28 20 32V42H-20V32Q-36 26-36 8Z"
    return [cel(outline, colour),
            line("M-18-28V-8M0-32V-8M18-30V-8", width=3.5), path("M-36 2Q-34-8-20-8H4Q12 0 4 9H-16", colour, ink=3.5)]


def scissors_hand(colour=SKIN):
    return [tube("M-8 4L-22-34", colour, 14), tube("M8 4L16-36", colour, 14),
            cel("M-24-2H22Q34-2 34 10Q34 30 18 34V42H-16V34Q-28 26-24-2Z", colour),
            line("M-22 12H4Q10 18 2 22M18 0V14", width=3.5)]


def open_hand(colour=SKIN):
    fingers = "M-16 6L-21-30M-2 4L-3-38M11 4L15-34M22 10L31-20M-16 26L-37 6"
    return [tube(fingers, colour, 11), path("M-23 0V24Q-20 34-14 36V42H18V34Q29 26 28 4", colour),
            line(fingers, colour, 11)]


HANDS = (fist, scissors_hand, open_hand)


def sword(blade=STEEL, grip=RED):
    return group(path("M-8 18V-40L0-54L8-40V18Z", blade), tube("M0 24V44", grip, 8), tube("M-17 20H17", YELLOW, 6),
                 rotate=45)


def crossed_swords():
    return [group(sword(grip=BLUE), scale=(-1, 1)), sword()]


def shield(colour=BLUE):
    return cel("M0-43Q18-32 37-33Q42 24 0 44Q-42 24-37-33Q-18-32 0-43Z", colour,
               flat("M0-50V50H-50V-50Z", WHITE, opacity=0.25), ink=5)


def heart(colour=RED):
    return cel("M0 40Q-48 6-42-18Q-36-40-16-37Q-4-34 0-22Q4-34 16-37Q36-40 42-18Q48 6 0 40Z", colour,
               ellipse(-23, -19, 8, 6, WHITE, ink=0, opacity=0.7), ink=5)


def cross(colour=GREEN):
    return cel("M-14-40H14V-14H40V14H14V40H-14V14H-40V-14H-14Z", colour, ink=5)


def arrow(colour=GREEN):
    return path("M0-44L38 0H17V40H-17V0H-38Z", colour, ink=7)


def burst(colour=ORANGE):
    return [star(0, 0, 46, colour, points=9, inner=0.62), star(0, 0, 24, tint(YELLOW), points=7, inner=0.6, ink=0)]


def target():
    return [circle(0, 0, 42, RED), circle(0, 0, 28, WHITE, ink=0), circle(0, 0, 14, RED, ink=0)]


def flame():
    return [cel("M2-46Q8-24 26-10Q42 8 32 28Q22 44 0 44Q-24 44-33 26Q-40 6-22-16Q-20-4-12-2Q-16-28 2-46Z", ORANGE),
            flat("M2 0Q22 20 14 32Q2 42-12 33Q-20 20 2 0Z", YELLOW)]


def snowflake():
    arms = "M0-38V38M-12-32L0-20L12-32M-12 32L0 20L12 32"
    return [[group(line(arms, colour, width), rotate=turn) for turn in (0, 60, 120)]
            for colour, width in ((INK, 14), (tint(SKY, 0.6), 7))]


def drop(colour=BLUE):
    return cel("M0-44Q34-2 32 16Q28 43 0 43Q-28 43-32 16Q-34-2 0-44Z", colour,
               ellipse(-14, 14, 5, 10, WHITE, ink=0, opacity=0.7))


def skull(colour=PAPER):
    return [cel("M-38-4Q-38-40 0-40Q38-40 38-4Q38 16 22 22V40H-22V22Q-38 16-38-4Z", colour),
            circle(-16, -2, 10, INK, ink=0), circle(16, -2, 10, INK, ink=0), line("M-8 28V40M8 28V40M0 12V16")]


def dizzy():
    return [ellipse(0, 4, 38, 18, "none", ink=5), star(-24, 14, 21, YELLOW), star(26, 10, 17, YELLOW),
            star(0, -18, 19, YELLOW)]


def whirl(colour=SKY):
    return tube("M0 0Q10-6 12 5Q8 20-8 16Q-24 6-15-13Q0-30 21-19Q42 2 26 26Q6 44-22 34Q-44 16-37-16", colour, 8)


def trophy():
    return [tube("M-22-28H-37Q-40 0-16 2M22-28H37Q40 0 16 2", YELLOW, 5), rect(-7, 8, 14, 22, shade(YELLOW, 0.15)),
            cel("M-26-40H26Q28 12 0 14Q-28 12-26-40Z", YELLOW), rect(-24, 28, 48, 14, WOOD, 3)]


def flag(colour=RED):
    return [tube("M-28-38V40", WOOD, 5), cel("M-24-36Q-6-44 8-34Q22-26 40-34V8Q22 16 8 8Q-6-2-24 6Z", colour)]


def crown(colour=YELLOW):
    return cel("M-34 30L-43-26L-19-4L0-36L19-4L43-26L34 30Z", colour)


def crow(colour=NAVY):
    """The head of the school's bird."""
    return [cel("M-34 40Q-40 10-34-8L-44-18L-30-22L-36-36L-18-32Q18-44 22-6Q24 16 14 40Z", colour),
            path("M14-18Q38-16 46 4L16 4Z", YELLOW), circle(-2, -12, 8, WHITE, ink=0), circle(0, -12, 4, INK, ink=0)]


# School things


def book(colour=TEAL):
    return [rect(-32, -32, 66, 74, PAPER, 6), rect(-34, -42, 68, 70, colour, 6), line("M-21-40V26", width=3),
            rect(-11, -26, 34, 16, PAPER, 2, ink=0)]


def pencil(colour=YELLOW):
    return group(rect(-10, -50, 20, 16, PINK, 5), rect(-10, -36, 20, 62, colour), path("M-10 26L0 52L10 26Z", SKIN),
                 flat("M-4 41L0 52L4 41Z", INK), rotate=45)


def quill():
    return [cel("M-24 24Q-30-30 42-42Q40-14 26-4L14-2L20 6Q4 26-24 24Z", YELLOW), line("M-40 42L18-18", width=5)]


def ruler():
    return group(rect(-50, -13, 100, 26, YELLOW, 3),
                 [line(f"M{x}-12v{13 if x % 24 == 0 else 8}", width=3) for x in range(-36, 48, 12)], rotate=-42)


def plane():
    return [path("M44-30L-6 12L-12 36L8 20Z", STEEL), path("M44-30L-44-2L-18 10Z", WHITE),
            path("M44-30L-6 14L24 32Z", WHITE)]


def flask(colour=GREEN):
    outline = "M-11-36H11V-12L36 30Q40 42 26 42H-26Q-40 42-36 30L-11-12Z"
    return [cel(outline, tint(SKY, 0.6), flat("M-50 6H50V50H-50Z", colour), circle(-6, 24, 5, WHITE, ink=0),
                circle(10, 16, 3, WHITE, ink=0)), rect(-16, -44, 32, 10, STEEL, 4)]


def brush():
    return group(tube("M0 6V48", WOOD, 9), rect(-9, -6, 18, 14, STEEL),
                 cel("M-9-6Q-24-26 2-54Q20-26 9-6Z", PINK), rotate=42)


def note(colour=PURPLE):
    return [ellipse(-24, 28, 16, 13, colour), ellipse(22, 20, 16, 13, colour),
            path("M-16 28V-32L38-42V20H29V-22L-7-15V28Z", colour)]


def megaphone():
    return group(tube("M-16 12V34", NAVY, 9), rect(-43, -13, 18, 26, NAVY, 5), cel("M-28-13L34-34V34L-28 13Z", WHITE),
                 rect(30, -37, 12, 74, RED, 6), rotate=-12, scale=0.95)


def bell(colour=YELLOW):
    return [circle(0, 33, 10, WOOD), circle(0, -36, 7, colour),
            cel("M-40 30Q-26 16-27-6Q-24-34 0-34Q24-34 27-6Q26 16 40 30Z", colour)]


def clock(colour=RED):
    return [rect(-10, -46, 20, 12, STEEL, 3), circle(0, 5, 39, colour), circle(0, 5, 28, WHITE, ink=0),
            line("M0-14V5L14 14", width=6)]


def bat():
    return group(cel("M-4 44V14Q-13-10-13-40Q0-62 13-40Q13-10 4 14V44Z", tint(WOOD)), rect(-9, 43, 18, 9, RED, 4),
                 rotate=43)


def ball():
    return [circle(0, 0, 38, WHITE), line("M-24-27Q-4 0-24 27M24-27Q4 0 24 27", RED, 4, stroke_dasharray="6 5")]


def dumbbell():
    return group(tube("M-42 0H42", STEEL, 8), rect(-37, -23, 20, 46, RED, 6), rect(17, -23, 20, 46, RED, 6),
                 rotate=-28)


def whistle():
    return [circle(31, -22, 10, "none", ink=5), cel("M-44-20H14A28 28 0 1 1-14 6L-44-2Z", STEEL),
            rect(-10, -20, 14, 9, INK, ink=0), circle(14, 9, 9, GREY, ink=0)]


def hammer():
    return group(tube("M0-20V44", WOOD, 10), rect(-28, -42, 56, 28, STEEL, 5), rotate=38)


def magnet():
    return [tube("M-24-30V8A24 24 0 0 0 24 8V-30", RED, 18), [rect(x, -42, 22, 20, STEEL) for x in (-35, 13)]]


def shoe(colour=RED):
    return [cel("M-42-26Q-24-14-12-30Q2-6 26-2Q46 2 44 22H-42Z", colour, line("M-6-8L2-16M6-2L13-10", WHITE)),
            rect(-45, 20, 91, 13, WHITE, 6)]


def jacket(colour=NAVY, trim=RED):
    return [cel("M-14-38L-34-30L-46 18L-32 22L-27 0V40H27V0L32 22L46 18L34-30L14-38Z", colour),
            path("M-14-38H14L0 6Z", WHITE, ink=3), flat("M0-34L5-16L0-4L-5-16Z", trim),
            circle(0, 16, 3.5, trim, ink=0), circle(0, 29, 3.5, trim, ink=0)]


def name_tag():
    return [rect(-43, -26, 86, 58, WHITE, 7), path("M-43-8V-19Q-43-26-36-26H36Q43-26 43-19V-8Z", RED),
            rect(-8, -36, 16, 16, STEEL, 3), line("M-28 14Q-20 0-15 14T0 12T14 12T28 10", NAVY)]


def charm():
    return [tube("M0-26Q-16-46 0-43Q16-46 0-26", WHITE, 3, 3), cel("M-12-30H12L26-14V42H-26V-14Z", PURPLE),
            rect(-9, -8, 18, 38, PAPER, 2, ink=3)]


def plaster():
    return group(rect(-46, -16, 92, 32, SKIN, 15), rect(-14, -16, 28, 32, WHITE, ink=3), rotate=-35)


def chalk():
    return group(rect(-36, -11, 72, 22, WHITE, 6), rotate=-30)


def first_aid():
    return [tube("M-14-24V-35H14V-24", STEEL, 4), rect(-42, -24, 84, 62, WHITE, 9),
            group(cross(GREEN), scale=0.52, at=(0, 7))]


def briefcase():
    return [tube("M-14-22V-34H14V-22", shade(WOOD), 4), rect(-42, -22, 84, 60, WOOD, 8), line("M-42 2Q0 14 42 2"),
            rect(-8, 0, 16, 16, YELLOW, 3, ink=3)]


def binoculars():
    barrel = [path("M8-34H26L40 16H4Z", NAVY), circle(22, 18, 20, NAVY), circle(22, 18, 12, SKY, ink=0)]
    return [rect(-10, -18, 20, 20, GREY), barrel, group(barrel, scale=(-1, 1))]


def pickaxe():
    return group(tube("M0-30V44", WOOD, 8), cel("M-42-16Q0-60 42-16Q0-34-42-16Z", STEEL), rotate=35)


def person(colour=NAVY):
    return [path("M-30 42Q-30 4 0 4Q30 4 30 42Z", colour), circle(0, -16, 23, SKIN),
            path("M-23-16Q-24-40 0-40Q24-40 23-16Q8-20 2-28Q-8-18-23-16Z", INK)]


def team():
    return [group(person(RED), scale=0.66, at=(-25, -6)), group(person(YELLOW), scale=0.66, at=(25, -6)),
            group(person(BLUE), scale=0.8, at=(0, 10))]


def train():
    return [line("M-20 30L-30 44M20 30L30 44", width=6), rect(-33, -42, 66, 74, TEAL, 14),
            rect(-23, -30, 46, 28, SKY, 5), circle(-17, 16, 6, YELLOW, ink=3), circle(17, 16, 6, YELLOW, ink=3)]


def schoolhouse():
    return [rect(-42, -4, 84, 44, PAPER), path("M-18 40V-22L0-42L18-22V40Z", tint(RED, 0.2)),
            circle(0, -12, 8, WHITE, ink=3), rect(-8, 16, 16, 24, NAVY, ink=3),
            rect(-35, 8, 10, 14, BLUE, ink=0), rect(25, 8, 10, 14, BLUE, ink=0)]


def pin(colour=RED):
    return [cel("M0 45Q-34 6-32-12Q-28-43 0-43Q28-43 32-12Q34 6 0 45Z", colour), circle(0, -12, 12, WHITE)]


def curtains():
    half = cel("M0-34H-40V40H-22Q-26 16-30 12Q-2 0 0-34Z", PURPLE)
    return [rect(-34, -34, 68, 68, NAVY), half, group(half, scale=(-1, 1)), tube("M-42-36H42", WOOD, 5)]


def chef_hat():
    return [cel("M-24 20V4Q-48-2-42-22Q-34-36-20-30Q0-54 20-30Q34-36 42-22Q48-2 24 4V20Z", WHITE),
            rect(-25, 20, 50, 18, RED, 3)]


def carton(colour):
    return [path("M-26-14L-16-32H16L26-14V42H-26Z", WHITE), rect(-16, -42, 32, 10, colour),
            rect(-26, 0, 52, 28, colour), line("M-26-14H26", width=3)]


def bottle(colour):
    return [cel("M-9-34H9V-28Q23-20 23-6V36Q23 44 14 44H-14Q-23 44-23 36V-6Q-23-20-9-28Z", colour),
            rect(-12, -45, 24, 12, WHITE, 3), group(bolt(WHITE), scale=0.46, at=(0, 12))]


def lettering(words, size=44, colour=WHITE):
    return text(words, 0, 0, size, colour)


def rosette(points, colour):
    return star(0, 0, 45, colour, points=points, inner=0.8)
