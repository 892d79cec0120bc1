"""The backgrounds of battles and chapter maps that carry writing have twins without it, which the bands of a narrow
window show mirrored: there the writing would read backwards."""

import re
import sys
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(REPOSITORY / "tools/art"), str(REPOSITORY)]

from art.battle import fields  # noqa: E402
from art.stages import battlefields, chapter_maps  # noqa: E402

BAND = "_band"
FIELD_PICTURE = re.compile(r"Img/field/(?P<field>.+)_(?P<layer>\d+)\.png")


class Recorder:
    """Takes what a recipe makes, as the art builder would, without drawing it."""

    def __init__(self):
        self.effects = {}
        self.pictures = {}

    def effect(self, effect, **_):
        self.effects[effect.name] = list(effect.skeleton.images().values())

    def picture(self, name, drawing):
        self.pictures[name] = drawing

    def file(self, *_):
        pass

    def json(self, *_):
        pass


def writes(drawings):
    return any("<text" in drawing.markup for drawing in drawings)


class BandTwinsTest(unittest.TestCase):
    def setUp(self):
        self.art = Recorder()
        for recipe in (fields, battlefields, chapter_maps):
            recipe.build(self.art)

    def test_a_background_with_writing_has_a_twin_with_the_rest_of_it(self):
        backgrounds = {name: drawings for name, drawings in self.art.effects.items() if not name.endswith(BAND)}
        for name in ("bg_lockers", "bg_classroom", "bg_schoolyard", "stage_map_1"):
            self.assertIn(name, backgrounds)
        for name, drawings in backgrounds.items():
            with self.subTest(name):
                twin = self.art.effects.get(name + BAND)
                if not writes(drawings):
                    self.assertIsNone(twin)
                    continue
                self.assertIsNotNone(twin)
                self.assertFalse(writes(twin))
                self.assertEqual(len(twin), len(drawings))
                self.assertEqual([(d.width, d.height) for d in twin], [(d.width, d.height) for d in drawings])

    def test_a_scrolling_field_with_writing_has_a_twin_layer_for_layer(self):
        layers = {}
        for name, drawing in self.art.pictures.items():
            if found := FIELD_PICTURE.fullmatch(name):
                layers.setdefault(found["field"], {})[found["layer"]] = drawing
        self.assertIn("hallway", layers)
        for field, drawings in layers.items():
            if field.endswith(BAND):
                continue
            with self.subTest(field):
                twin = layers.get(field + BAND)
                if not writes(drawings.values()):
                    self.assertIsNone(twin)
                    continue
                self.assertEqual(twin.keys(), drawings.keys())
                self.assertFalse(writes(twin.values()))


if __name__ == "__main__":
    unittest.main()
