"""The buildings and things along the horizon of the chapter maps. Each stands on (0, 0)."""

from artkit.draw import (BLUE, GREEN, GREY, NAVY, ORANGE, PAPER, RED, SKY, TEAL, WHITE, WOOD, YELLOW, circle, clip,
                         ellipse, group, line, mix, path, polygon, rect, shade, text, tint)

GLASS = tint(SKY, 0.3)
LAMPLIGHT = tint(YELLOW, 0.3)
STEEL = shade(GREY, 0.3)


def edge(colour):
    """Scenery is outlined in its own shadow, so that the inked figures stand out against it."""
    return {"ink": 3, "stroke": shade(colour, 0.55)}


def block(x, y, width, height, colour, radius=0):
    return rect(x, y, width, height, colour, radius, **edge(colour))


def shape(outline, colour):
    return path(outline, colour, **edge(colour))


def sign(words, y, colour, size=20):
    width = size * (0.72 * len(words) + 1.2)
    return [block(-width / 2, y - size * 0.85, width, size * 1.7, colour, 6), text(words, 0, y, size, PAPER, ink=0)]


def house(width, floors, wall, roof, glass=GLASS):
    height = 62 * floors + 14
    columns = int(width // 68)
    windows = [block((column - columns / 2) * 68 + 13, -66 - 62 * floor, 42, 38, glass, 4)
               for column in range(columns) for floor in range(floors)]
    return [block(-width / 2, -height, width, height, wall), windows,
            block(-width / 2 - 10, -height - 18, width + 20, 20, roof, 4)]


def tower(wall, roof, height=230):
    clock = [circle(0, -height + 48, 30, WHITE, **edge(wall)), line(f"M0 {-height + 28}v20l13 9", NAVY, 4)]
    return [block(-62, -height, 124, height, wall), shape(f"M-80 {-height}L0 {-height - 56}L80 {-height}Z", roof), clock,
            shape("M-34 0V-60A34 34 0 0 1 34-60V0Z", WOOD), line("M0 0V-94", shade(WOOD, 0.55), 3)]


def awning(width, y, colour):
    stripe = width / 7
    return [shape(f"M{-width / 2 + stripe * index} {y}h{stripe}v26a{stripe / 2} 12 0 0 1 {-stripe} 0Z",
                  PAPER if index % 2 else colour) for index in range(7)]


def shop(name, wall, colour):
    # The sign hangs on the top floor, above the names of the stages that stand in front of the shop.
    return [house(220, 3, wall, shade(wall)), block(-96, -72, 130, 58, GLASS), block(46, -72, 48, 72, WOOD),
            awning(232, -100, colour), sign(name, -172, colour)]


def stall(name, colour):
    goods = [circle(x, -52, 10, (ORANGE, RED, GREEN)[x % 3], **edge(WOOD)) for x in range(-56, 57, 28)]
    return [block(-74, -120, 148, 120, LAMPLIGHT), goods, block(-80, -46, 160, 46, WOOD), awning(182, -132, colour),
            sign(name, -146, shade(colour))]


def tree(colour=GREEN):
    leaves = "M-70-80Q-106-124-62-154Q-50-208 6-196Q62-210 70-152Q108-118 70-80Q0-56-70-80Z"
    return [block(-12, -90, 24, 90, WOOD), shape(leaves, colour), ellipse(-22, -158, 30, 18, tint(colour, 0.3), ink=0)]


def bush(colour=GREEN):
    return shape("M-70 0Q-84-36-46-40Q-30-72 4-54Q40-72 52-38Q84-32 70 0Z", colour)


def lamp():
    return [circle(0, -166, 34, LAMPLIGHT, ink=0, opacity=0.3), block(-4, -152, 8, 152, STEEL),
            circle(0, -166, 16, LAMPLIGHT, **edge(STEEL))]


def fence(width, colour=WHITE):
    return [block(-width / 2, -42, width, 8, colour),
            [block(x - width / 2, -58, 10, 58, colour, 4) for x in range(6, width, 28)]]


def water(colour=BLUE):
    ripples = [line(f"M{x} {-16 - x * 7 % 46}h46", tint(colour, 0.6), 3) for x in range(-1200, 1200, 83)]
    return [rect(-1210, -74, 2420, 74, tint(colour, 0.15), ink=0), ripples]


def bridge(colour=RED):
    arch = "M-300-60Q0-330 300-60"
    hangers = [line(f"M{x} -60V{-195 + 135 * (x / 300) ** 2}", shade(colour), 5) for x in range(-240, 241, 48)]
    return [hangers, line(arch, shade(colour, 0.55), 20), line(arch, colour, 14),
            [block(x, -60, 44, 60, GREY) for x in (-320, 276)], block(-340, -76, 680, 20, colour)]


def boat(colour):
    return group(shape("M4-24V-130L70-24Z", WHITE), shape("M-4-24V-104L-48-24Z", tint(colour)),
                 shape("M-70-18H80L54 8H-50Z", colour), at=(0, -26))


def stands(colour):
    crowd = [circle(x, -40 - 34 * tier, 9, (RED, YELLOW, PAPER, TEAL, ORANGE)[(x // 10 + tier * 2) % 5], ink=0)
             for tier in range(4) for x in range(-220 + tier % 2 * 14, 225, 30)]
    return [block(-250, -164, 500, 164, shade(colour, 0.4)), crowd,
            [block(-250, -32 - 34 * tier, 500, 10, colour) for tier in range(4)], block(-264, -182, 528, 20, PAPER, 6)]


def floodlight():
    return [block(-6, -220, 12, 220, STEEL), block(-48, -270, 96, 58, STEEL, 6),
            [circle(x, y, 10, LAMPLIGHT, ink=0) for x in (-28, 0, 28) for y in (-254, -228)]]


def scoreboard():
    return [[block(x, -70, 14, 70, STEEL) for x in (-100, 86)], block(-140, -190, 280, 124, shade(GREEN, 0.6), 8),
            text("HOME  0", 0, -152, 32, PAPER, ink=0), text("AWAY  9", 0, -106, 32, YELLOW, ink=0)]


def carriage(colour):
    return [[circle(x, -14, 16, STEEL, **edge(STEEL)) for x in (-130, -90, 90, 130)],
            block(-180, -130, 360, 110, PAPER, 20), rect(-178, -58, 356, 18, colour, ink=0),
            [block(x, -112, 50, 40, GLASS, 6) for x in range(-157, 150, 66)]]


def fountain():
    jets = [line(f"M0-90Q{side * reach / 2} -190 {side * reach} -40", GLASS, 6) for side in (-1, 1) for reach in (60, 96)]
    return [jets, block(-10, -90, 20, 60, PAPER), shape("M-44-100H44Q30-74 0-74T-44-100Z", PAPER),
            block(-120, -38, 240, 38, PAPER, 8)]


def pavilion(roof, posts=PAPER):
    return [[block(x - 7, -130, 14, 130, posts) for x in (-96, -34, 34, 96)], block(-122, -20, 244, 20, GREY),
            shape("M-150-124Q-70-140-40-196H40Q70-140 150-124Z", roof)]


def containers(*colours):
    def container(x, y, colour):
        return [block(x, y, 150, 62, colour), [line(f"M{x + rib} {y + 8}v46", shade(colour), 3) for rib in range(15, 150, 20)]]
    return [container(x, y, colour) for (x, y), colour in zip(((-152, -62), (2, -62), (-80, -126)), colours)]


def crane():
    return [block(-16, -230, 32, 230, YELLOW), line("M-16 0" + "l32-23l-32-23" * 5, shade(YELLOW, 0.5), 3),
            line("M170-230v80", STEEL, 3), block(140, -152, 60, 36, RED), block(-70, -250, 270, 22, YELLOW)]


def lighthouse():
    body = "M-48 0L-28-210H28L48 0Z"
    return [polygon([(0, -230), (-260, -270), (-260, -190)], LAMPLIGHT, ink=0, opacity=0.35), shape(body, WHITE),
            clip(path(body, WHITE, ink=0), [rect(-60, y, 120, 38, RED, ink=0) for y in (-70, -160)]),
            block(-22, -248, 44, 38, LAMPLIGHT), shape("M-34-248L0-276L34-248Z", RED)]


def works(wall):
    return [shape("M-210 0V-130" + "l105-56v56" * 4 + "V0Z", wall),
            [block(x, -104, 60, 44, mix(LAMPLIGHT, wall, 0.3)) for x in (-186, -106, 126)], block(-20, -96, 120, 96, STEEL)]


def chimney(wall):
    smoke = [circle(14 * puff ** 1.5, -250 - 20 * puff, 18 + 7 * puff, PAPER, ink=0, opacity=0.4) for puff in range(4)]
    return [smoke, shape("M-32 0L-22-236H22L32 0Z", wall), block(-27, -214, 54, 20, PAPER)]


def lanterns():
    spans = range(-1200, 1200, 300)
    return [[line(f"M{x} -230q150 70 300 0", GREY, 2) for x in spans],
            [[circle(x + along, -182 - 35 * (along / 150 - 1) ** 2, 26, LAMPLIGHT, ink=0, opacity=0.25),
              ellipse(x + along, -182 - 35 * (along / 150 - 1) ** 2, 13, 16, colour, **edge(colour))]
             for x in spans for along, colour in ((50, RED), (150, YELLOW), (250, ORANGE))]]


def colonnade(wall, trim):
    return [block(-190, -170, 380, 170, shade(wall)), [block(x - 14, -170, 28, 160, wall) for x in range(-160, 161, 64)],
            block(-206, -16, 412, 16, wall), shape("M-214-170L0-250L214-170Z", wall), circle(0, -200, 18, trim, **edge(trim))]
