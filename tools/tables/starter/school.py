"""The school's facilities: staff levels and their bonuses, the storeroom, part-time jobs and jewels."""

import itertools

from table import curve, table, unused

from . import bonuses

MAX_LEVEL = 25
LEVELS = range(1, MAX_LEVEL + 1)
PRESIDENT = 0
FACILITIES = ("ZEL_PRESIDENT", "INFIRMARY_TEACHER", "WAREHOUSE_BELLTURI", "SECURITY_ROKBABIES", "TRAINNING_MERIN",
              "TRAINNING_TAMBORUND", "ARBEIT_MANAGER", "STATION_PELLODRASIN", "JUWEL_SORENNA", "FOOD_TUVELIN",
              "RECRUIT_SOLDIER")


def each_level(step, start=0):
    return lambda level: start + step * level


def every(levels):
    """One at level 1, and one more each time that many levels have passed."""
    return lambda level: 1 + level // levels


# Keyed as NpcList.csv lists them: (facility + 1) x 10 + n; the job board's slots are read by the number of
# their bonus, 56.
STAFF_BONUSES = {
    11: ("RESEARCH_TIME_PLUS", each_level(1)), 12: ("GUILD_SERPORT_PLUS", each_level(1, start=4)),
    21: ("CURE_MAX_PLUS", each_level(1, start=4)), 22: ("CURE_TIME_PLUS", each_level(1)),
    31: ("RESOURCE_SAFE_LEVEL", each_level(1)),
    41: ("SOLDIER_DEF_NUM_PLUS", each_level(0.04)), 42: ("BATTLE_DEFENCE_PER_PLUS", each_level(0.5)),
    51: ("GYM_SLOT_PLUS", every(10)), 52: ("CHAR_TRAINING_TIME_PLUS", each_level(1)),
    61: ("WORKSHOP_SLOT_PLUS", every(10)), 62: ("ITEM_TRAINING_TIME_PLUS", each_level(1)),
    56: ("ARBEIT_SLOT_PLUS", every(5)), 72: ("ARBEIT_LEVEL_LIMIT", each_level(1)),
    81: ("WORLD_TEAMCOUNT_PLUS", every(6)), 82: ("RESOURCE_SUPPORT_MAX_PLUS", each_level(5000, start=5000)),
    83: ("RESOURCE_SUPPORT_TAX_PLUS", each_level(0.5)),
    91: ("JEWEL_COMBINE_TIME_PLUS", each_level(1)),
    101: ("COOK_TIME_PLUS", each_level(1)), 102: ("COOK_COST_MINUS", each_level(0.5)),
    111: ("SOLDIER_RECRUIT_NUM_MAX_PLUS", each_level(500, start=500)),
    112: ("SOLDIER_RECRUIT_NUM_PLUS", each_level(50, start=50)),
}

# Name and resource: 0 gold, 1 red, 2 blue, 3 yellow stone.
JOBS = (("Paper Round", 0), ("Brick Hauling", 1), ("Pool Cleaning", 2), ("Lemonade Stand", 3),
        ("Corner Shop", 0), ("Pizza Oven", 1), ("Aquarium Guide", 2), ("Sunflower Farm", 3))

JEWEL_CUTS = ("Chipped", "Rough", "Polished", "Fine", "Brilliant", "Perfect")
JEWELS = (
    ("Diamond", "STAGE_DAMAGE_PER_PLUS", "STAGE_HP_PER_PLUS", "STAGE_DEFENCE_PER_PLUS"),
    ("Ruby", "ROCK_ATK_PLUS", "ROCK_HP_PLUS", "ROCK_DEF_PLUS"),
    ("Sapphire", "SCISSOR_ATK_PLUS", "SCISSOR_HP_PLUS", "SCISSOR_DEF_PLUS"),
    ("Topaz", "PAPER_ATK_PLUS", "PAPER_HP_PLUS", "PAPER_DEF_PLUS"),
    ("Emerald", "RESOURCE_COLLECT_SPEED_PLUS", "WORLD_MOVESPEED_PLUS", "ARBEIT_REWARD_PLUS"),
    ("Amethyst", "PVP_DAMAGE_PER_PLUS", "PVP_HP_PER_PLUS", "PVP_DEFENCE_PER_PLUS"),
)


@table("NpcLevelUpList.csv", "Level-ups of the staff. The step from level 0 is the first meeting, and is free.",
       id="row number", npc="staff member", level="level before the step",
       conditionNpc="facility whose level is a condition; -1 none", conditionLevel="level that it needs",
       levelUpTime="minutes", gold="gold", redStone="red stones")
def staff_levels():
    steps = itertools.product(enumerate(FACILITIES), range(MAX_LEVEL))
    for number, ((facility, name), level) in enumerate(steps, 1):
        row = dict(id=number, npc=f"SCHOOL_{name}", level=level, conditionNpc=-1)
        if level > 0:
            row |= dict(levelUpTime=curve(1, 1.36, level), gold=curve(500, 1.3, level), redStone=curve(100, 1.3, level))
        if level > 0 and facility != PRESIDENT:
            row |= dict(conditionNpc=PRESIDENT, conditionLevel=level + 1)
        yield row


@table("WorldAffectLevelData.csv", "The world bonuses that the staff give.",
       id="id listed in NpcList.csv", worldAffect="bonus", level="staff level; 0 is not yet met",
       **unused("worldAffectValue4"), affectValue="amount")
def staff_bonuses():
    for key, (bonus, amount) in STAFF_BONUSES.items():
        # One team can march before the station opens.
        first_level = 0 if bonus == "WORLD_TEAMCOUNT_PLUS" else 1
        for level in range(first_level, MAX_LEVEL + 1):
            yield dict(id=key, worldAffect=bonuses.name(bonus), level=level, affectValue=amount(level))


@table("NpcLevelData/BelTuriInventoryData.csv", "Levels of the storeroom's four boxes.",
       level="level of a box", capacityGold="gold kept safe", capacityRed="red stones kept safe",
       capacityBlue="blue stones kept safe", capacityYellow="yellow stones kept safe",
       upgradeMinutes="minutes to the next level", upgradeGold="price for the gold box",
       upgradeStone="price for a stone box, in its colour", **unused("levelValue"))
def storeroom():
    for level in LEVELS:
        stones = curve(5000, 1.25, level)
        yield dict(level=level, capacityGold=curve(25000, 1.25, level), capacityRed=stones, capacityBlue=stones,
                   capacityYellow=stones, upgradeMinutes=curve(1, 1.32, level), upgradeGold=curve(400, 1.3, level),
                   upgradeStone=curve(100, 1.3, level))


def job_picture(name):
    """Each job's own picture, made under the same name by the art of the school's services."""
    return "ui_fx_job_" + name.lower().replace(" ", "_")


@table("NpcLevelData/ArbeitListTable.csv", "Part-time jobs by level.",
       id="job", name="name", level="job level", **unused("arbeitValue4"), duration="minutes of one shift",
       resourceKind="0 gold; 1 red; 2 blue; 3 yellow stone", rewardAmount="pay for a shift",
       costAmount="price of the next level", arbeitValue9="minutes to the next level", spine="animation on the slot")
def jobs():
    for job, (name, resource) in enumerate(JOBS, 1001):
        minutes, pay = (5, 60) if job <= 1004 else (120, 700)
        worth = 5 if resource == 0 else 1
        for level in LEVELS:
            yield dict(id=job, name=name, level=level, duration=minutes, resourceKind=resource,
                       rewardAmount=curve(pay * worth, 1.15, level), costAmount=curve(100 * worth, 1.28, level),
                       arbeitValue9=curve(1, 1.28, level), spine=job_picture(name))


@table("JewelTable.csv", "Jewels: their bonuses and how they are made.",
       jewelId="kind x 1000 + level", jewelName="name", jewelImage="sprite frame without .png",
       jewelLevel="kind - 1: its slot, and its tab in the jewel club",
       **{f"affect{column}{n}": f"{meaning} {n}"
          for n in (1, 2, 3) for column, meaning in (("Kind", "bonus"), ("Value", "amount of bonus"))},
       **{f"material{column}{n}": meaning
          for n in (1, 2, 3, 4) for column, meaning in (("Id", "jewel used up; -1 none"), ("Count", "how many"))},
       costGold="gold", costRedStone="red stones", costBlueStone="blue stones", costYellowStone="yellow stones",
       combineMinutes="minutes", equipLevel="player level to wear it", sellGold="gold when sold")
def jewels():
    for kind, (name, *gifts) in enumerate(JEWELS, 1):
        for level, cut in enumerate(JEWEL_CUTS, 1):
            jewel = kind * 1000 + level
            row = dict(jewelId=jewel, jewelName=f"{cut} {name}", jewelImage=f"jewel_{jewel}", jewelLevel=kind - 1,
                       **{f"materialId{n}": -1 for n in (1, 2, 3, 4)}, equipLevel=1 + 5 * (level - 1),
                       sellGold=curve(200, 3, level))
            for n, bonus in enumerate(gifts[:(level + 1) // 2], 1):
                row |= {f"affectKind{n}": bonuses.name(bonus), f"affectValue{n}": 1.5 * level / n}
            if level > 1:
                stone = ("costRedStone", "costBlueStone", "costYellowStone")[(kind + 1) % 3]
                row |= {"materialId1": jewel - 1, "materialCount1": 3, "costGold": curve(500, 3, level - 1),
                        stone: curve(100, 3, level - 1), "combineMinutes": curve(2, 3.5, level - 1)}
            yield row
