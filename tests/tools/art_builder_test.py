"""Runs the art builder on a small tree of sources, as the build does."""

import json
import os
import plistlib
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BUILD = Path(__file__).resolve().parents[2] / "tools/art/build.py"
SQUARE = '<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}"><rect width="{0}" height="{0}"/></svg>'
RECIPE = """
from artkit.draw import RED, Drawing, circle
from art.sizes import SIDE

def build(art):
    for name in (art.root / "names.txt").read_text().split():
        art.picture(name, Drawing.centred(SIDE, SIDE, circle(0, 0, 4, RED)))
"""


class ArtBuilderTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.write("art/dots.py", RECIPE)
        self.write("art/sizes.py", "SIDE = 16")
        self.write("names.txt", "a.png b.jpg")

    def write(self, name, text):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        (self.root / name).write_text(text)

    def start(self, out):
        return subprocess.Popen([sys.executable, BUILD, "--root", self.root, "--out", out], text=True,
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                env={**os.environ, "CORVANE_ART_CACHE": str(self.root / "cache")})

    def build(self, succeeds=True):
        with self.start(self.out) as process:
            output = process.stdout.read()
        self.assertEqual(process.returncode == 0, succeeds, output)
        return output

    def width_of(self, name):
        return struct.unpack_from(">I", (self.out / name).read_bytes(), 16)[0]

    def test_a_source_runs_again_only_when_something_that_it_used_changes(self):
        self.write("art/pictures/ui/sign.svg", SQUARE.format(12))
        self.build()
        self.assertEqual((self.width_of("a.png"), self.width_of("ui/sign.png")), (16, 12))
        self.assertTrue((self.out / "b.jpg").read_bytes().startswith(b"\xff\xd8"))
        self.assertEqual(self.build(), "")

        self.write("art/sizes.py", "SIDE = 100")
        self.assertIn("2 sources run, 2 files rendered", self.build())
        self.assertEqual(self.width_of("a.png"), 100)

        self.write("names.txt", "c.png")
        self.assertIn("1 sources run, 0 files rendered", self.build())

    def test_stale_outputs_go_lost_ones_return_and_others_stay(self):
        self.write("out/table.pkg", "made by another tool")
        self.build()
        (self.out / "a.png").unlink()
        self.build()
        self.assertTrue((self.out / "a.png").exists())

        (self.root / "art/dots.py").unlink()
        self.build()
        self.assertEqual([path.name for path in self.out.glob("[!.]*.*")], ["table.pkg"])

    def test_a_folder_makes_a_listed_sheet_whose_frames_lie_apart(self):
        for side in (10, 30, 50):
            self.write(f"art/pictures/ui/set.plist/s{side}.svg", SQUARE.format(side))
            self.build()
        self.assertEqual(json.loads((self.out / "jsondata/sprite.json").read_text()), ["ui/set.plist"])
        frames = plistlib.loads((self.out / "ui/set.plist").read_bytes())["frames"]
        covered = set()
        for side in (10, 30, 50):
            (x, y), size = json.loads(frames[f"s{side}.png"]["frame"].replace("{", "[").replace("}", "]"))
            self.assertEqual(size, [side, side])
            covered |= {(x + dx, y + dy) for dx in range(-1, side + 1) for dy in range(-1, side + 1)}
        self.assertEqual(len(covered), 12 ** 2 + 32 ** 2 + 52 ** 2)

    def test_a_faulty_source_fails_every_build_and_is_named(self):
        for name, text, report in [
            ("art/bad.py", "def build(art): art.file('../x', '')", "outside the output folder"),
            ("art/pictures/bad.svg", "<svg/>", "needs a width"),
            ("art/pictures/bad.svg", SQUARE.format(8)[:-3], "bad.png: rsvg-convert"),
        ]:
            with self.subTest(report):
                self.write(name, text)
                for _ in range(2):
                    self.assertIn(report, self.build(succeeds=False))
                (self.root / name).unlink()
                self.build()

    def test_concurrent_builds_share_the_cache(self):
        outs = [self.out, self.out, self.root / "other"]
        for process in [self.start(out) for out in outs]:
            output, _ = process.communicate()
            self.assertEqual(process.returncode, 0, output)
        self.assertEqual(len({(out / "b.jpg").read_bytes() for out in outs}), 1)


if __name__ == "__main__":
    unittest.main()
