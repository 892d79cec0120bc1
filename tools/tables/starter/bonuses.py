"""The 78 world bonuses, in the order of their numbers, and their icons."""

from table import table

_STATS = {"ATK": "attack", "DEF": "defence", "HP": "health"}
_LONG_STATS = {"DAMAGE": "attack", "DEFENCE": "defence", "HP": "health"}
_ATTRIBUTES = {"ROCK": "rock", "SCISSOR": "scissors", "PAPER": "paper"}

ICONS = {
    "RESEARCH_TIME_PLUS": "research", "GUILD_SERPORT_PLUS": "guild", "CURE_TIME_PLUS": "cure", "CURE_MAX_PLUS": "cure",
    "CURE_COST_MINUS": "cure", "GYM_SLOT_PLUS": "gym", "CHAR_TRAINING_TIME_PLUS": "gym",
    "WORKSHOP_SLOT_PLUS": "workshop", "ITEM_TRAINING_TIME_PLUS": "workshop", "JEWEL_COMBINE_TIME_PLUS": "jewel",
    "ARBEIT_SPEED_PLUS": "time", "ARBEIT_REWARD_PLUS": "job", "WORLD_MOVESPEED_PLUS": "march",
    "WORLD_TEAMCOUNT_PLUS": "team",
    **{f"RADE_{stat}_PLUS": f"raid_{icon}" for stat, icon in _STATS.items()},
    "RADE_ENERGY_DECREASE_PLUS": "energy", "RADE_ADD_ATK_DAMAGE_PLUS": "raid", "RADE_ADD_ATK_COUNT_PLUS": "raid",
    **{f"{place}_{stat}_PER_PLUS": f"{place.lower()}_{icon}"
       for place in ("BATTLE", "STAGE", "PVP") for stat, icon in _LONG_STATS.items()},
    "RESOURCE_SUPPORT_TAX_PLUS": "gold", "RESOURCE_SUPPORT_MAX_PLUS": "cargo", "ITEM_TRAINING_COST_MINUS": "workshop",
    "CHAR_TRAINING_COST_MINUS": "gym", "RESOURCE_SAFE_LEVEL": "safe", "RESOURCE_COLLECT_MAX_PLUS": "cargo",
    "RESOURCE_COLLECT_SPEED_PLUS": "gather", "ARBEIT_LEVEL_LIMIT": "job", "JEWEL_COMBINE_COST_MINUS": "jewel",
    "JEWEL_TAKE_PLUS": "jewel", "RADE_ATK_ENABLE_LEVEL": "raid", "STAGE_REWARD_GOLD_PLUS": "gold",
    "STAGE_REWARD_CHAR_PLUS": "cards", "STAGE_REWARD_ITEM_PLUS": "cards", "RECON_INFO_LEVEL": "scout",
    "COOK_TAKE_PLUS": "cook", "COOK_TIME_PLUS": "cook", "COOK_COST_MINUS": "cook",
    **{f"{attribute}_{stat}_PLUS": f"{hand}_{icon}"
       for attribute, hand in _ATTRIBUTES.items() for stat, icon in _STATS.items()},
    "ARBEIT_SLOT_PLUS": "job",
    **{f"SOLDIER_{name}": "team" for name in ("RECRUIT_NUM_MAX_PLUS", "RECRUIT_NUM_PLUS", "RECRUIT_COST_MINUS",
                                              "RECRUIT_SPEED_PLUS", "MOVE_NUM_PLUS", "DEF_NUM_PLUS")},
    **{f"SOLDIER_{attribute}_{stat}_PER_PLUS": f"{hand}_{icon}"
       for attribute, hand in _ATTRIBUTES.items() for stat, icon in _STATS.items()},
    **{f"SOLDIER_{attribute}_{tier}_TIER": f"{hand}_tier"
       for tier in ("SECOND", "THIRD") for attribute, hand in _ATTRIBUTES.items()},
}


def name(bonus):
    """The registry name."""
    return f"eWORLD_{bonus}"


def icon(bonus):
    return f"bonus_{ICONS[bonus]}"


@table("WorldAffectList.csv", "The icon of each world bonus.",
       id="bonus number", affectKind="its name", affectIcon="sprite frame without .png")
def icons():
    for number, bonus in enumerate(ICONS):
        yield dict(id=number, affectKind=name(bonus), affectIcon=icon(bonus))
