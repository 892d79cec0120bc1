"""The skeleton of everyone in the cast."""

from .cast import CAST, COMBATANTS
from .moves import student


def build(art):
    for key, look in CAST.items():
        art.skeleton(f"character/{key}", student(look, fights=key in COMBATANTS))
