"""Six sets of four pieces. The bonuses for wearing a set are in SetItemData.csv."""

from typing import NamedTuple

from .cast import N, PAPER, R, ROCK, SCISSORS, SR, SSR

# For each place in a set: the main stat, and its value on a plain piece of grade 1.
MAIN_STATS = (("ATK_RATE", 6), ("HP_PLUS", 120), ("DEF_PLUS", 6), ("CRI_PLUS", 2))

# A new piece also draws one stat from each pool: name, least and greatest value for each grade.
ATTACK_POOL = (("CRI_DMG_PLUS", 2, 4), ("ATK_SPEED_PLUS", 0.5, 1.5), ("COOLTIME_PER_PLUS", 0.3, 0.8),
               ("HP_STEAL_PER_PLUS", 0.2, 0.5))
GUARD_POOL = (("HP_RATE", 0.5, 1.5), ("DEF_RATE", 0.5, 1.5), ("CRI_REDUCE_PLUS", 0.5, 1), ("STUN_REG_PER_PLUS", 1, 2))

SETS = (
    ("Classroom", N, PAPER, "Standard issue, slightly chewed.", ("Pencil", "Blazer", "Slippers", "Name Badge")),
    ("Gym Class", N, ROCK, "Smells of effort.", ("Dumbbell", "Jersey", "Trainers", "Whistle")),
    ("Ballpark", R, ROCK, "From the year we nearly won.", ("Bat", "Uniform", "Cleats", "Lucky Ball")),
    ("Science Lab", R, SCISSORS, "Mostly safe to touch.", ("Flask", "Coat", "Boots", "Magnet")),
    ("Dojo", SR, SCISSORS, "Handed down by nine captains.", ("Sword", "Gi", "Sandals", "Charm")),
    ("Golden Crow", SSR, PAPER, "Worn by the founder of Corvane.", ("Quill", "Longcoat", "Wingtips", "Crest")),
)


class Piece(NamedTuple):
    id: int
    set_name: str
    name: str
    rarity: int
    attribute: int
    story: str
    stat: str
    value: float


PIECES = [
    Piece(50000 + 100 * number + place, set_name, name, rarity, attribute, story, stat,
          value * (1, 1.25, 1.55, 2)[rarity])
    for number, (set_name, rarity, attribute, story, names) in enumerate(SETS, 1)
    for place, (name, (stat, value)) in enumerate(zip(names, MAIN_STATS), 1)
]
