"""The skeletons of all that stands on the world map.

Hundreds are on the map at once, so each is only scenery and one actor, who is a few stills of the student rig.
"""

import functools
import json

from artkit.draw import BLUE, RED, WHITE, YELLOW, Drawing, group, star
from artkit.skeleton import Skeleton

from art.icons import glyphs
from art.students.cast import BOSSES, CAST, ENEMIES, FIGHTERS
from art.students.moves import student

from . import buildings
from .iso import shadow

RARITIES = ("n", "r", "sr", "ssr")
FIGHTER_RARITIES = (1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3)  # In the order of the cast, as their ids are.
FIELDS = {"gold": buildings.coin_heap(), "redstone": buildings.quarry(RED), "bluestone": buildings.quarry(BLUE),
          "yellowstone": buildings.quarry(YELLOW)}
POSES = {"idle": ("idle", 0), "damage": ("damage", 0.1), "lose": ("stun", 0.2), "win": ("win", 0.2)}
FIGURE_BOX = (-115, -225, 125, 14)
TILE_BOX = (-134, -215, 134, 68)
RESOLUTION = 1.3  # The map zooms in.


@functools.cache
def rig(key):
    return student(CAST[key])


def still(key, pose, size):
    animation, time = POSES[pose]
    shapes = group(rig(key).still(f"kid_char_{animation}", time), scale=size)
    return Drawing.within(*(side * size for side in FIGURE_BOX), shapes, scale=RESOLUTION)


def scenery(*shapes, box=TILE_BOX):
    return Drawing.within(*box, shapes, scale=RESOLUTION)


class Stage:
    """A skeleton with a place for scenery and one for an actor; each animation says what they show."""

    def __init__(self, centre=(0, 0), actor_at=(0, 0)):
        self.skeleton = Skeleton()
        self.skeleton.slot("scenery", self.skeleton.bone("scenery", "root", *centre))
        self.skeleton.slot("actor", self.skeleton.bone("actor", "scenery", *actor_at))

    def scene(self, name, duration, backdrop, actor):
        animation = self.skeleton.animation(name, duration)
        for slot, drawing in (("scenery", backdrop), ("actor", actor)):
            if drawing:
                animation.show(slot, 0, self.skeleton.image(f"{name}.{slot}", drawing))
        return animation

    def idle(self, name, backdrop, actor):
        self.scene(name, 1.1, backdrop, actor).move("actor", 0, scale=1).move(
            "actor", 0.55, scaleX=1.03, scaleY=0.95).move("actor", 1.1, scale=1)

    def damage(self, name, backdrop, actor):
        animation = self.scene(name, 0.5, backdrop, actor)
        for step, x in enumerate((0, -7, 6, -4, 2, 0)):
            animation.move("scenery", step / 10, x=x).move("actor", step / 10, rotation=x * 1.5)

    def cheer(self, name, backdrop, actor):
        self.scene(name, 0.6, backdrop, actor).move("actor", 0, y=0).move("actor", 0.3, "out", y=-16).move(
            "actor", 0.6, "in", y=0)

    def reel(self, name, backdrop, actor):
        self.scene(name, 1.4, backdrop, actor).move("actor", 0, rotation=-7).move("actor", 0.7, rotation=7).move(
            "actor", 1.4, rotation=-7)

    def fall(self, name, backdrop, actor):
        animation = self.scene(name, 1.2, backdrop, actor)
        animation.move("actor", 0, rotation=0).move("actor", 0.25, rotation=10).move("actor", 0.65, "in", rotation=-85)
        for slot in ("scenery", "actor"):
            animation.fade(slot, 0.8, 1).fade(slot, 1.15, 0)


def add_schools(art):
    males = json.loads((art.root / "assets/jsondata/AvataInfo.json").read_text())["male"]
    stages = {(sex, rarity): Stage(centre=(0, -40), actor_at=(52, 14))
              for sex in ("male", "female") for rarity in range(len(RARITIES))}
    for code, (key, rarity) in enumerate(zip(FIGHTERS, FIGHTER_RARITIES, strict=True), start=101):
        stage = stages["male" if code in males else "female", rarity]
        grounds = scenery(buildings.school(rarity), shadow(52, 14, 22))
        for pose, add in (("idle", stage.idle), ("damage", stage.damage), ("win", stage.cheer), ("lose", stage.reel)):
            add(f"{code}01_0_{pose}", grounds, still(key, pose, 0.48))
    for (sex, rarity), stage in stages.items():
        art.skeleton(f"avata/avata_{sex}_{RARITIES[rarity]}", stage.skeleton)


def add_foes(stage, family, keys, ground, size):
    for number, key in enumerate(keys, start=1):
        name = f"world_obj_{family}_monster{number}"
        stage.idle(f"{name}_idle", ground, still(key, "idle", size))
        stage.damage(f"{name}_damage", ground, still(key, "damage", size))
        stage.fall(f"{name}_lose", ground, still(key, "lose", size))
        stage.idle(f"{name}_popup", None, still(key, "idle", 1))


def add_fields(stage):
    twinkle = Drawing.centred(36, 36, star(0, 0, 15, WHITE, points=4, inner=0.3, ink=0))
    pick = Drawing.within(-50, -90, 50, 10, group(glyphs.pickaxe(), at=(0, -34), scale=0.75), scale=RESOLUTION)
    for name, shapes in FIELDS.items():
        field = scenery(shapes, box=(-110, -105, 110, 58))
        idle = stage.scene(f"world_obj_{name}_idle", 2, field, twinkle).move("actor", 0, x=14, y=-66, scale=0)
        idle.move("actor", 0.3, scale=1).move("actor", 0.7, scale=0)
        work = stage.scene(f"world_obj_{name}_work", 0.7, field, pick).move("actor", 0, x=-70, y=-14, rotation=-25)
        work.move("actor", 0.2, "in", rotation=45).move("actor", 0.7, rotation=-25)


def landmark(prefix, backdrop, actor, actor_at):
    stage = Stage(actor_at=actor_at)
    stage.idle(f"{prefix}_idle", backdrop, actor)
    stage.damage(f"{prefix}_damage", backdrop, actor)
    return stage.skeleton


def build(art):
    add_schools(art)

    shared = Stage()
    add_foes(shared, "nomal", ENEMIES, scenery(buildings.turf(), box=(-62, -30, 62, 30)), 0.6)
    add_foes(shared, "boss", BOSSES, scenery(buildings.boss_ring()), 0.95)
    add_fields(shared)
    art.skeleton("avata/worldmap_obj", shared.skeleton)

    art.skeleton("avata/world_obj_alley",
                 landmark("world_obj_alley", scenery(buildings.alley()), still("slugger", "idle", 0.4), (-14, 14)))
    crown = Drawing.within(-40, -70, 40, 6, group(glyphs.crown(), at=(0, -30), scale=0.7), scale=RESOLUTION)
    fort = Drawing.within(-376, -400, 376, 192, buildings.citadel())
    art.skeleton("avata/world_obj_citadel", landmark("world_obj_main_citadel", fort, crown, (0, -246)))
