"""What a recipe can ask the builder to make."""

import functools
import hashlib
import inspect
import json
import plistlib
from pathlib import Path, PurePosixPath
from typing import Callable, NamedTuple

from . import packing, render

EFFECT_LAYERS = ("front", "back", "char", "ui", "uifront", "uiLayer", "outLine_back", "outLine_front")


@functools.cache
def _source_of(function):
    return Path(inspect.getfile(function)).read_bytes()


class Job(NamedTuple):
    """The file `name` holds `render(*arguments)`, which depends on nothing else but its own module."""

    name: str
    render: Callable[..., bytes]
    arguments: tuple

    def key(self):
        digest = hashlib.sha256(_source_of(self.render))
        digest.update(repr((self.render.__name__, self.arguments)).encode())
        return digest.hexdigest()[:32]


class Outputs:
    """The `art` that a recipe's `build(art)` receives. Names are the paths that the game asks for."""

    def __init__(self, root):
        self.root = root
        """The repository, for recipes that read a table. Files that a recipe opens become its inputs."""
        self.jobs = {}
        self.frames = []
        self.preloaded = []
        self.effects = []
        self._effect_skeletons = {}

    def picture(self, name, drawing):
        """A PNG, or a JPEG when the name ends in ".jpg"."""
        self._add(name, render.jpeg if name.endswith(".jpg") else render.png, drawing.document())

    def sheet(self, name, frames, preload=True):
        """A ".plist" sheet and its texture, from drawings by frame name. The game loads a preloaded one at start."""
        texture = PurePosixPath(name).with_suffix(".png")
        page, places = packing.pack(frames, extrude=True)
        self.picture(str(texture), page)
        entries = {frame: {"frame": "{{%d,%d},{%d,%d}}" % place} for frame, place in places.items()}
        self.file(name, plistlib.dumps({"frames": entries, "metadata": {"textureFileName": texture.name}}))
        self.frames += frames
        if preload:
            self.preloaded.append(name)

    def skeleton(self, key, skeleton):
        """The files `key`.json and `key`.atlas of an `artkit.skeleton.Skeleton`, and the atlas's texture."""
        texture = PurePosixPath(f"{key}_atlas.png")
        page, places = packing.pack(skeleton.images())
        self.picture(str(texture), page)
        self.json(f"{key}.atlas", {"texture": texture.name, "regions": places})
        self.json(f"{key}.json", skeleton.document())

    def effect(self, effect, layer="front", loop=False, bone="", sound="", keep=False, pool=10, key=None):
        """An `artkit.effects.Effect` with its rows in the effect table, so that the game can play it by name.

        `layer` is the tier of a pooled effect. Under a parent, "back" lies behind the other children. `bone` is where
        it sits on a fighter, `keep` holds its skeleton in memory, and at most `pool` of it play at once. Its files are
        "Img/ui/effect/<name>", unless it has a `key` or shares the skeleton of an earlier effect.
        """
        if layer not in EFFECT_LAYERS:
            raise ValueError(f"{effect.name}: the layer {layer} is none of {', '.join(EFFECT_LAYERS)}")
        key = self._effect_skeletons.setdefault(effect.skeleton, key or f"Img/ui/effect/{effect.name}")
        self.effects.append([effect.name, key, bone, loop, layer, sound, keep, pool])

    def sound(self, name, sound):
        """An Ogg Vorbis file of an `artkit.sound.Sound`."""
        self._add(name, *sound.job())

    def particles(self, name, picture, **settings):
        """A ".plist" particle system with the given keys, and its texture."""
        texture = PurePosixPath(name).with_suffix(".png")
        self.picture(str(texture), picture)
        self.file(name, plistlib.dumps({**settings, "textureFileName": texture.name}))

    def json(self, name, value):
        self.file(name, json.dumps(value, separators=(",", ":")))

    def file(self, name, contents):
        """Any other file, from text or bytes."""
        self._add(name, render.verbatim, contents.encode() if isinstance(contents, str) else contents)

    def finish(self):
        """The builder's last call: by now a skeleton that effects share has all its animations."""
        for skeleton, key in self._effect_skeletons.items():
            self.skeleton(key, skeleton)

    def _add(self, name, function, *arguments):
        path = PurePosixPath(name)
        if path.is_absolute() or ".." in path.parts:
            raise ValueError(f"{name} lies outside the output folder")
        if name in self.jobs:
            raise ValueError(f"{name} is made twice")
        self.jobs[name] = Job(name, function, arguments)
