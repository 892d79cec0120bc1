"""Builds skeletons in the engine's format (docs/skeletons.md).

Coordinates are those of the drawing kit: y down, angles clockwise. They are turned y up on the way out.
"""

from .draw import group

EASES = {
    "linear": lambda t: t,
    "hold": lambda t: 0,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "smooth": lambda t: t * t * (3 - 2 * t),
    "back": lambda t: 1 + (t - 1) ** 2 * (2.7 * (t - 1) + 1.7),
}
REST = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}


class Animation:
    """Keys over time. A key's `ease` says how its value is reached from the key before."""

    def __init__(self, skeleton, duration):
        self.skeleton = skeleton
        self.duration = duration
        self.bones = {}
        self.slots = {}
        self.events = []

    def move(self, bone, time, ease="smooth", scale=None, **channels):
        """Keys x, y, rotation (added to the setup pose) and scale, scaleX, scaleY (multiplying it)."""
        if scale is not None:
            channels = {"scaleX": scale, "scaleY": scale, **channels}
        for channel, value in channels.items():
            setup = self.skeleton.bones[bone][channel]
            value = setup * value if channel.startswith("scale") else setup + value
            self._key(self.bones, bone, channel, (time, value, ease))
        return self

    def fade(self, slot, time, alpha, ease="linear"):
        self._key(self.slots, slot, "alpha", (time, alpha, ease))
        return self

    def show(self, slot, time, image):
        """From `time` on the slot shows another image, or nothing for None."""
        self._key(self.slots, slot, "image", (time, image, "hold"))
        return self

    def event(self, time, name, string=""):
        self.events.append([time, name, string])
        return self

    @staticmethod
    def _key(owners, owner, channel, key):
        keys = owners.setdefault(owner, {}).setdefault(channel, [])
        keys.append(key)
        keys.sort(key=lambda each: each[0])


class Skeleton:
    """Bones (the first is "root"), slots in drawing order, the images that slots show, and animations."""

    def __init__(self):
        self.bones = {"root": {"parent": None, **REST}}
        self.slots = {}
        self.animations = {}
        self._images = {}

    def bone(self, name, parent="root", x=0, y=0, **setup):
        self.bones[name] = {"parent": parent, **REST, "x": x, "y": y, **setup}
        return name

    def image(self, name, drawing):
        """Adds a drawing that slots can show, with its (0, 0) on their bone. Equal drawings share a region."""
        self._images[name] = drawing
        return name

    def slot(self, name, bone, drawing=None, image=None, additive=False):
        """Adds a slot in front of the earlier ones. At first it shows its own `drawing`, a named `image` or nothing."""
        if drawing is not None:
            image = self.image(name, drawing)
        self.slots[name] = {"bone": bone, "image": image, "additive": additive}
        return name

    def animation(self, name, duration):
        self.animations[name] = Animation(self, duration)
        return self.animations[name]

    def still(self, animation, time=0, slots=None):
        """One moment of an animation as shapes, of all slots or of the named ones."""
        keys = self.animations[animation]
        shapes = []
        for name, slot in self.slots.items():
            state = _sample_all({"image": slot["image"], "alpha": 1}, keys.slots.get(name, {}), time)
            if state["image"] is None or (slots is not None and name not in slots):
                continue
            shape, bone = group(self._images[state["image"]].markup, opacity=state["alpha"]), slot["bone"]
            while bone is not None:
                pose = _sample_all(self.bones[bone], keys.bones.get(bone, {}), time)
                shape = group(shape, at=(pose["x"], pose["y"]), rotate=pose["rotation"],
                              scale=(pose["scaleX"], pose["scaleY"]))
                bone = pose["parent"]
            shapes.append(shape)
        return shapes

    def images(self):
        """The drawings for the atlas, by region name."""
        return {region: self._images[region] for region in self._regions().values()}

    def document(self):
        """The contents of the ".json" file."""
        regions = self._regions()
        return {
            "bones": [{"name": name, **({"parent": bone["parent"]} if bone["parent"] else {}),
                       **{channel: _export(channel, bone[channel])
                          for channel in REST if bone[channel] != REST[channel]}}
                      for name, bone in self.bones.items()],
            "images": {name: {"region": regions[name], "box": _box(drawing)} for name, drawing in self._images.items()},
            "slots": [{"name": name, **{key: value for key, value in slot.items() if value}}
                      for name, slot in self.slots.items()],
            "animations": {name: self._export_animation(animation) for name, animation in self.animations.items()},
        }

    def _regions(self):
        first = {}
        return {name: first.setdefault(drawing.document(), name) for name, drawing in self._images.items()}

    def _export_animation(self, animation):
        times = [key[0] for owners in (animation.bones, animation.slots) for channels in owners.values()
                 for keys in channels.values() for key in keys] + [event[0] for event in animation.events]
        if max(times, default=0) > animation.duration + 1e-6:
            raise ValueError(f"a key at {max(times)} s lies past its animation's end at {animation.duration} s")
        return {
            "duration": round(animation.duration, 3),
            "fromSetup": True,
            "bones": _export_curves(animation.bones, self.bones),
            "slots": _export_curves(animation.slots, self.slots),
            "events": [[round(time, 3), name, string]
                       for time, name, string in sorted(animation.events, key=lambda event: event[0])],
        }


def _sample_all(setup, channels, time):
    return {**setup, **{channel: _sample(keys, time, setup[channel] if channel == "image" else keys[0][1])
                        for channel, keys in channels.items()}}


def _sample(keys, time, before):
    if time < keys[0][0]:
        return before
    for (start, value, _), (end, target, ease) in zip(keys, keys[1:]):
        if time < end:
            return value if ease == "hold" else value + (target - value) * EASES[ease]((time - start) / (end - start))
    return keys[-1][1]


def _export(channel, value):
    if channel == "image":
        return value
    value = round(-value if channel == "y" else value, 2)
    return int(value) if value == int(value) else value


def _box(drawing):
    """Left, bottom, width and height around the bone."""
    width, height = drawing.width / drawing.scale, drawing.height / drawing.scale
    return [round(value, 2) for value in (-drawing.origin[0], drawing.origin[1] - height, width, height)]


def _export_curves(owners, setups):
    """Each curve is flat: time, value, ease, time, value, ease... Keys that change nothing are left out."""
    exported = {}
    for owner, channels in owners.items():
        for channel, keys in channels.items():
            values = [_export(channel, value) for _, value, _ in keys]
            if set(values) == {_export(channel, setups[owner].get(channel, 1))}:
                continue
            curve = exported.setdefault(owner, {})[channel] = []
            for index, (time, _, ease) in enumerate(keys):
                if index == 0 or len(set(values[index - 1:index + 2])) > 1:
                    curve += [round(time, 3), values[index], list(EASES).index(ease)]
    return exported
