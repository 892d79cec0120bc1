"""Rewards as the tables name them, and the hand-written rows that the generated tables refer to."""

import csv
import functools
from pathlib import Path
from typing import NamedTuple

COLUMNS = dict(rewardType="eReward number", rewardParam1="amount; for a card, consumable or ticket its id",
               rewardParam2="grade of a card; count of a consumable or ticket")

# Rows of ConsumeItemTable.csv.
SHIELD = 101
ENERGY_DRINK = 205
SPEED_UP_5M, SPEED_UP_1H, MARCH_BOOST = 301, 302, 306
RECALL, CHOSEN_MOVE = 401, 403
RICE_BALL, LUNCH_BOX = 501, 502


class Reward(NamedTuple):
    type: int
    first: int
    second: int
    icon: str
    name: str

    @property
    def count(self):
        return self.second or self.first

    def cells(self):
        return dict(zip(COLUMNS, (self.type, self.first, self.second)))


def gems(amount):
    return Reward(1, amount, 0, "ui_icon_gem", "Gems")


def gold(amount):
    return Reward(2, amount, 0, "ui_icon_gold", "Gold")


def energy(amount):
    return Reward(3, amount, 0, "ui_icon_energy", "Energy")


def stones(attribute, amount):
    """Stones in the colour of an attribute."""
    colour = ("red", "blue", "yellow")[attribute]
    return Reward(4 + attribute, amount, 0, f"ui_icon_{colour}stone", f"{colour.title()} stones")


def fighter(card, grade=1):
    return Reward(7, card, grade, "ui_icon_info_cardcount", "Fighter")


def equipment(card, grade=1):
    return Reward(8, card, grade, "ui_icon_info_cardcount", "Equipment")


def consumable(item, count=1):
    row = _consumables()[item]
    return Reward(9, item, count, row["consumeIcon"], row["consumeName"])


def ingredient(material, count=1):
    return Reward(15, material, count, "ui_icon_info_cardcount", "Ingredient")


def guild_material(kind, count=1):
    """One of the five materials that guild skills are raised with, by its number from 0."""
    days = ("mon", "tue", "wed", "thu", "fri")
    return Reward(18, kind, count, f"ui_icon_guildgoods_{days[kind]}", "Guild material")


def fighter_tickets(count):
    return Reward(20, 1, count, "ui_icon_reward_chrticket", "Fighter summon tickets")


@functools.cache
def _consumables():
    file = Path(__file__).resolve().parents[3] / "assets/jsondata/ConsumeItemTable.csv"
    from_column_names = file.read_text(encoding="utf-8").splitlines()[2:]
    return {int(row["consumeId"]): row for row in csv.DictReader(from_column_names)}
