"""What tells one student from another."""

from dataclasses import dataclass
from typing import NamedTuple

from artkit.draw import NAVY, RED, WHITE

LINE = 3.5  # The ink outline of a figure, and of the details inside it.
FINE = 2.2

FAIR, PEACH, TAN, BROWN, DEEP = "#ffe3cf", "#ffd2ad", "#eab286", "#c98a5c", "#96603f"
CLOTH_WHITE = "#f6f4f0"


class Build(NamedTuple):
    width: float  # Half the torso.
    torso: float
    leg: float
    arm: float
    limb: float  # Thickness.
    head: float  # Scale.


SMALL = Build(width=17, torso=36, leg=31, arm=34, limb=11, head=0.98)
SLIM = Build(width=17, torso=43, leg=43, arm=40, limb=11, head=0.96)
MEDIUM = Build(width=21, torso=43, leg=39, arm=40, limb=13.5, head=1)
BIG = Build(width=32, torso=52, leg=35, arm=46, limb=19, head=1)


@dataclass(frozen=True)
class Look:
    """The words are keys of the tables in hair.py, outfits.py, faces.py and props.py."""

    build: Build
    hair: str
    hair_colour: str
    top: str
    colour: str
    prop: str = "fists"
    accent: str = RED  # Tie, stripes, headband, and the background of the pictures.
    legs: str = "trousers"
    legs_colour: str = "#3a4160"
    shoes: str = WHITE
    skin: str = PEACH
    eyes: str = "round"
    iris: str = "#6b4630"
    hat_colour: str = NAVY
    extras: str = ""  # Hats, eyewear, marks and trimmings, separated by spaces.

    def has(self, extra):
        return extra in self.extras.split()
