"""Ten chapters of ten stages, and their hard twins. See docs/stages.md."""

from enum import Enum
from typing import NamedTuple

NORMAL, HARD = 0, 1
STAGES_PER_CHAPTER = 10
# Their scripts hold tutorials in "SpOff" units, so their special condition is to have been cleared before.
STAGES_WITH_LESSONS = (10001, 10002)


class Kind(Enum):
    """What a stage asks for, by its letter in a chapter's plan."""

    BRAWL = "b"
    MARCH = "m"
    ESCORT = "e"
    SURVIVAL = "s"
    RACE = "r"
    LIEUTENANT = "L"
    BOSS = "B"


class Chapter(NamedTuple):
    number: int
    name: str
    plan: str  # One `Kind` for each stage.
    gang: str  # The keys of its enemies; one who is named twice comes twice as often.
    lieutenant: str
    boss: str
    guest: str  # Bringing this fighter to the survival stage earns a star, and spares the deck an ambush.
    places: str


CHAPTERS = (
    Chapter(1, "Corvane High", "bbmeLsbrbB", "punk punk slugger slinger bouncer", "prefect", "knuckles", "bruno",
            "Front Gate/Shoe Lockers/Hallway/Class 1-C/Stairwell/Cafeteria/Music Room/Gym/Back Yard/Roof"),
    Chapter(2, "Market Street", "bmbeLsmrbB", "punk slinger slinger slugger prefect", "gossip", "vex", "theo",
            "Bus Stop/Bakery/Comic Shop/Fruit Stall/Arcade/Noodle Bar/Side Alley/Car Park/Clock Tower/Plaza"),
    Chapter(3, "Riverside", "mbebLmsbrB", "punk punk bouncer slinger slugger", "punk", "moose", "roxy",
            "Towpath/Boat Shed/Footbridge/Reed Bank/Picnic Lawn/Underpass/Old Lock/Sandbar/Weir/Iron Bridge"),
    Chapter(4, "Ballpark", "bebrLsmbbB", "slugger slugger slinger bouncer punk", "slugger", "knuckles", "ace",
            "Ticket Booth/Snack Stand/Bleachers/Bullpen/Locker Room/Dugout/Outfield/Scoreboard/Mound/Home Plate"),
    Chapter(5, "Central Station", "bmbeLbmsrB", "prefect prefect slinger slugger punk", "slinger", "vex", "momo",
            "Taxi Rank/Concourse/Turnstiles/Kiosk/Subway/Platform 1/Overpass/Signal Box/Depot/Last Train"),
    Chapter(6, "Sunset Park", "bebsLrbbmB", "punk gossip slugger bouncer slinger", "bouncer", "moose", "otto",
            "Rose Gate/Duck Pond/Sandpit/Bandstand/Hedge Maze/Skate Bowl/Glasshouse/Fountain/Hill/Lookout"),
    Chapter(7, "The Docks", "bmbeLbrsmB", "bouncer bouncer slugger slinger punk", "prefect", "knuckles", "fizz",
            "Fish Market/Pier 3/Net Loft/Crane Yard/Containers/Dry Dock/Ferry/Warehouse/Sea Wall/Lighthouse"),
    Chapter(8, "Old Factory", "bbrmLsebbB", "slugger prefect slinger slinger bouncer", "gossip", "vex", "riff",
            "Fence/Loading Bay/Boiler Room/Conveyor/Paint Shop/Canteen/Catwalk/Scrap Heap/Furnace/Chimney"),
    Chapter(9, "Night Festival", "mbebLsmbrB", "punk slugger gossip slinger prefect", "punk", "moose", "kaede",
            "Lantern Road/Mask Stall/Goldfish Tank/Food Row/Ghost House/Drum Stage/Steps/Shrine/Bonfire/Fireworks"),
    Chapter(10, "Regent Academy", "bmbeLsbrbB", "prefect prefect bouncer gossip slinger", "slugger", "regent", "jun",
            "Golden Gate/Statue Walk/Great Hall/Library/Fencing Hall/Ballroom/Trophy Room/Observatory/Council Room/"
            "Throne"),
)


class Stage(NamedTuple):
    mode: int
    chapter: Chapter
    number: int
    name: str
    kind: Kind

    @property
    def progress(self):
        """Its place among the stages of its mode, from 1."""
        return STAGES_PER_CHAPTER * (self.chapter.number - 1) + self.number

    @property
    def id(self):
        return 10000 * (self.mode + 1) + self.progress


def stages(mode):
    for chapter in CHAPTERS:
        for number, (name, letter) in enumerate(zip(chapter.places.split("/"), chapter.plan, strict=True), 1):
            yield Stage(mode, chapter, number, name, Kind(letter))
