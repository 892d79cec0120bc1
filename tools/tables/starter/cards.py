"""Characters and equipment as cards: their rows, their stats by grade and the cost of raising them."""

from table import UNUSED, curve, table, unused

from . import cast, equipment
from .world import MONSTER_LEVELS

MAX_GRADE = 6
GRADES = range(1, MAX_GRADE + 1)
# A card's levels lead towards the row of the next grade, so the last grade needs a row above it.
GRADE_ROWS = range(1, MAX_GRADE + 2)
GROWTH_PER_GRADE = 1.45
GROWTH_PER_MONSTER_LEVEL = 1.13
CHARACTER_CARD, EQUIPMENT_CARD = 1, 2
COLLECTION_GEMS = (5, 10, 30, 100)
ZODIAC_SIGNS = 12

STATS = dict(
    HP_PLUS="hit points", HP_RATE="hit points %", ATK_MIN_PLUS="least attack", ATK_MAX_PLUS="greatest attack",
    ATK_RATE="attack %", DEF_PLUS="defence (100 halves a hit)", DEF_RATE="defence %", CRI_PLUS="critical chance %",
    CRI_DMG_PLUS="critical damage %", CRI_REDUCE_PLUS="critical damage resisted %", ATK_SPEED_PLUS="attack speed %",
    MOVESPEED_PLUS="move speed %", COOLTIME_PER_PLUS="cool-down saved %", HP_STEAL_PER_PLUS="life steal %",
    HEAL_PER_PLUS="healing %", UNIQUE_PER_PLUS="special hit chance %", BURN_REG_PER_PLUS="burn resistance %",
    POISON_REG_PER_PLUS="poison resistance %", STUN_REG_PER_PLUS="stun resistance %",
    KNOCKDOWN_REG_PER_PLUS="knock-down resistance %")


def grade_columns(action_rate, need_exp, upgrade_gold):
    """The columns that both grade tables have, with the meanings that three of them take in one."""
    return dict(id="card id x 1000 + grade", **STATS, actionRate=action_rate, needExp=need_exp,
                **unused("gradeValue2", "gradeValue3"), upgradeGold=upgrade_gold,
                **unused("gradeValue5", "gradeValue6"))


def max_level(grade):
    return 5 * grade


def exp_per_level(grade):
    return 50 * grade * (grade + 1)


def grade_up_gold(grade):
    return curve(1000, 2.5, grade)


@table("Character.csv", "The body and pictures of every figure.",
       id="character id", group="id of the first character with this look", name="name",
       side="1 player's side; 2 enemy or staff", superArmor="not interrupted by hits",
       facing="1: the skeleton faces right", attackType="1 ranged; 0 melee", zodiac="row of ZodiacBuffTable.csv",
       prefix="start of every animation name", sight="search range", reach="horizontal reach of an attack",
       reachY="vertical reach", scale="node scale", height="body height", width="body width",
       gaugeHeight="height of the HP gauge", idleSound="sound on becoming idle", skeleton="skeleton path",
       **unused("text19"), illustration="character/card/<name>.jpg", **unused("text21", "text22"),
       cardArt="character/card/<name>.png", icon="face: sprite frame without .png")
def characters():
    groups = {}
    for number, who in enumerate(cast.EVERYONE):
        card = "" if who in cast.STAFF else who.key
        yield dict(id=who.id, group=groups.setdefault(who.key, who.id), name=who.name, side=who.side,
                   superArmor=who.boss_grade == cast.BOSS, facing=1, attackType=who.role.ranged,
                   zodiac=number % ZODIAC_SIGNS + 1, prefix="kid_", sight=1400, reach=round(who.role.reach * who.scale),
                   reachY=120 if who.role.ranged else 40, scale=who.scale, height=round(170 * who.scale),
                   width=round(70 * who.scale), gaugeHeight=190, skeleton=f"character/{who.key}",
                   illustration=card, cardArt=card, icon=f"face_{who.key}")


@table("ItemData.csv", "Every card, and every figure that is shown as one.",
       id="card id; for a character its character id", modifier="epithet", name="name",
       kind="1 character; 2 equipment", attribute="0 rock; 1 scissors; 2 paper", rarity="0 N; 1 R; 2 SR; 3 SSR",
       picture="sprite frame without .png", itemValue1="boss grade: 50 lieutenant; 100 boss",
       collectGem="gems for the first copy", itemValue3="1: players can own it", maxGrade="highest grade",
       **unused("itemValue5", "itemValue6"), itemActionId="stored action on the wearer",
       itemHitActionId="stored action on the target", desc="description", **unused("extraText"),
       addTypes1="main stat: name;least;greatest", addTypes2="pool of the second stat",
       addTypes3="pool of the third stat")
def cards():
    def pool(*entries):
        return [(f"eAFFECT_{stat}", least, greatest) for stat, least, greatest in entries]

    for who in cast.EVERYONE:
        owned = who in cast.FIGHTERS
        yield dict(id=who.id, modifier=who.title, name=who.name, kind=CHARACTER_CARD, attribute=who.attribute,
                   rarity=who.rarity, picture=f"face_{who.key}" if who in cast.STAFF else f"deck_{who.key}",
                   itemValue1=who.boss_grade, collectGem=COLLECTION_GEMS[who.rarity] if owned else 0,
                   itemValue3=owned, maxGrade=MAX_GRADE, desc=who.story)
    for piece in equipment.PIECES:
        yield dict(id=piece.id, modifier=piece.set_name, name=piece.name, kind=EQUIPMENT_CARD,
                   attribute=piece.attribute, rarity=piece.rarity, picture=f"item_{piece.id}",
                   collectGem=COLLECTION_GEMS[piece.rarity], itemValue3=True, maxGrade=MAX_GRADE, desc=piece.story,
                   addTypes1=pool((piece.stat, piece.value * 0.1, piece.value * 0.2)),
                   addTypes2=pool(*equipment.ATTACK_POOL), addTypes3=pool(*equipment.GUARD_POOL))


def character_grade(who, grade, growth):
    strength = who.power * growth ** (grade - 1)
    attack = who.role.attack * strength
    resistance = who.boss_grade * 0.6
    skills = [] if who in cast.STAFF else [who.combo, who.combo + 1, who.combo + 2, *who.skills]
    return dict(id=who.id * 1000 + grade, HP_PLUS=round(who.role.hp * strength * who.toughness),
                ATK_MIN_PLUS=round(attack * 0.9), ATK_MAX_PLUS=round(attack * 1.1),
                DEF_PLUS=round(who.role.defence * strength ** 0.6), CRI_PLUS=who.role.critical, CRI_DMG_PLUS=150,
                MOVESPEED_PLUS=10 if who.side == cast.PLAYER_SIDE else 0, STUN_REG_PER_PLUS=resistance,
                KNOCKDOWN_REG_PER_PLUS=resistance, **{f"skill{slot}": skill for slot, skill in enumerate(skills, 1)})


@table("CharacterGrade.csv", "A character's stats at level 1 of each grade; a world monster has a row for each level.",
       **grade_columns(UNUSED, "experience that fills the card", "gold for the next grade"),
       **{f"skill{slot}": "basic attack: row of CharacterSkill.csv" for slot in (1, 2, 3)},
       skill4="first skill", skill5="second skill", hitActionId="stored action of the special hit",
       charClass="class: one digit 0 to 9, carried with the fighter's hits")
def character_grades():
    for who in cast.EVERYONE:
        if who in cast.WORLD_MONSTERS:
            yield from (character_grade(who, level, GROWTH_PER_MONSTER_LEVEL) for level in MONSTER_LEVELS)
            continue
        for grade in [1] if who in cast.STAFF else GRADE_ROWS:
            yield character_grade(who, grade, GROWTH_PER_GRADE) | dict(
                needExp=exp_per_level(grade) * (max_level(grade) - 1), upgradeGold=grade_up_gold(grade))


@table("ItemGradeData.csv", "The main stat of each piece of equipment at each grade.",
       **grade_columns("chance % of the piece's item action when its wearer attacks", UNUSED, UNUSED))
def equipment_grades():
    for piece in equipment.PIECES:
        growth = GROWTH_PER_GRADE if piece.stat == "HP_PLUS" else 1.25
        for grade in GRADE_ROWS:
            yield {"id": piece.id * 1000 + grade, piece.stat: round(piece.value * growth ** (grade - 1), 1)}


@table("LevelUpTable.csv", "The experience of card levels.",
       id="grade x 1000 + level, from level 2", levelExp="experience that leads to this level",
       **unused("levelValue2", "levelValue3", "levelValue4", "levelValue5", "levelValue6", "levelFlag"))
def levels():
    for grade in GRADES:
        for level in range(2, max_level(grade) + 1):
            yield dict(id=grade * 1000 + level, levelExp=exp_per_level(grade))


@table("CommonCardGradeInfo.csv", "What feeding, training and curing a card of each grade costs.",
       id="always 1", grade="card grade", **unused("gradeInfoValue3", "gradeInfoValue4"), maxLevel="highest level",
       **unused("gradeInfoValue6"), expPerLevel="experience of one level", foodGold="gold for each food fed",
       trainGold="gold for a training", trainStone="stones for a training", trainTime="minutes of a training",
       cureGold="gold for a cure", cureStone="stones for a cure", cureTime="minutes of a cure",
       **unused("gradeInfoValue15"))
def grade_costs():
    for grade in GRADES:
        yield dict(id=1, grade=grade, maxLevel=max_level(grade), expPerLevel=exp_per_level(grade), foodGold=40 * grade,
                   trainGold=grade_up_gold(grade), trainStone=curve(200, 2.2, grade), trainTime=curve(1, 3.4, grade),
                   cureGold=curve(100, 1.8, grade), cureStone=curve(20, 1.8, grade), cureTime=curve(1, 2, grade))
