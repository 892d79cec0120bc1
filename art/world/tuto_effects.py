"""The world tutorial's intro. Its flourish over a beaten school is the city map's own win effect."""

from artkit.draw import CHALKBOARD, NAVY, SKY, WHITE, YELLOW, Drawing, group, rect, text
from artkit.effects import Effect

from . import buildings

INTRO_SECONDS = 7


def skyline():
    """The city's schools and towers on a strip of lawn, seen from the street."""
    places = [(-420, 30, buildings.school(0), 1.2), (-170, 10, buildings.school(2), 1.5), (120, 20, buildings.school(1), 1.3),
              (390, 30, buildings.school(3), 1.2)]
    shapes = [rect(-640, 40, 1280, 120, buildings.LAWN, ink=0), rect(-640, 70, 1280, 36, buildings.ASPHALT, ink=0),
              rect(-640, 86, 1280, 4, YELLOW, ink=0, stroke_dasharray="30 20")]
    shapes += [group(place, at=(x, y), scale=size) for x, y, place, size in places]
    return Drawing.within(-640, -200, 640, 160, shapes)


def caption(words, size, colour=NAVY):
    """Dark lettering on a white rim, which keeps it apart from the sky and the buildings."""
    return Drawing.centred(1100, size * 1.8, text(words, 0, 0, size, colour, stroke=WHITE, ink=size / 12))


def intro():
    effect = Effect("intro_start_stroy", INTRO_SECONDS)
    effect.veil(SKY, (0, 0), (0.6, 0.55), (INTRO_SECONDS - 0.6, 0.55), (INTRO_SECONDS, 0))
    city = effect.layer(skyline(), (0, 150), end=INTRO_SECONDS)
    city.move(0, y=420).move(1.2, "out", y=150).move(INTRO_SECONDS, y=130)
    city.fade(0, 0).fade(0.6, 1).fade(INTRO_SECONDS - 0.4, 1).fade(INTRO_SECONDS, 0)
    effect.banner("Corvane City", YELLOW, 96, at=(0, -170), start=1, end=4.2)
    for words, y, start in (("Every school in town wants these streets.", -40, 1.6),
                            ("Gather, fight and hold your ground.", 20, 2.4)):
        line = effect.layer(caption(words, 34), (0, y), start=start, end=INTRO_SECONDS)
        line.fade(start, 0).fade(start + 0.4, 1).fade(INTRO_SECONDS - 0.5, 1).fade(INTRO_SECONDS, 0)
    lead = effect.layer(caption("Your school is about to be tested.", 38, CHALKBOARD), (0, -170), start=4.4,
                        end=INTRO_SECONDS)
    lead.fade(4.4, 0).fade(4.9, 1).fade(INTRO_SECONDS - 0.4, 1).fade(INTRO_SECONDS, 0)
    return effect


def build(art):
    art.effect(intro(), layer="ui")
