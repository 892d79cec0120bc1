"""What lies on the city map, and the guilds that fight over it."""

from table import curve, table

from . import bonuses, cast, equipment, rewards

MONSTER_LEVELS = range(1, 26)
BOSS_LEVELS = range(1, 6)
FIELD_LEVELS = range(1, 6)
GUILD_LEVELS = range(1, 11)
GUILD_SKILL_LEVELS = 5
GUILD_MATERIALS = 5
# The rows of FoodMaterialTable.csv, from 1.
INGREDIENTS = 8

# The kind is the eReward number of what the field gives; then name, picture and worth in stones.
FIELDS = ((2, "Coin Arcade", "gold", 5), (4, "Red Quarry", "redstone", 1), (5, "Blue Quarry", "bluestone", 1),
          (6, "Yellow Quarry", "yellowstone", 1))

# Skill n opens at guild level n.
GUILD_SKILLS = (
    ("Helping Hands", "GUILD_SERPORT_PLUS", 1, "Members can be helped more often."),
    ("Bike Pool", "WORLD_MOVESPEED_PLUS", 4, "Members march faster."),
    ("Shared Notes", "RESEARCH_TIME_PLUS", 2, "Members finish research sooner."),
    ("Battle Cry", "BATTLE_DAMAGE_PER_PLUS", 2, "Members hit harder in the city."),
    ("United Front", "BATTLE_DEFENCE_PER_PLUS", 2, "Members take less damage in the city."),
    ("Boss Hunters", "RADE_ATK_PLUS", 3, "Members hit harder in raids."),
)


@table("ResourceObjectTable.csv", "Resource fields by kind and level.",
       id="kind x 100 + level", resourceKind="2 gold; 4 red; 5 blue; 6 yellow stone", resourceName="name",
       resourceVariant="level", animationPrefix="before idle or work, in avata/worldmap_obj",
       resourceValue6="amount in a full field", resourceValue7="amount gathered in an hour",
       resourcePicture="sprite frame without .png")
def fields():
    for kind, name, picture, worth in FIELDS:
        for level in FIELD_LEVELS:
            yield dict(id=kind * 100 + level, resourceKind=kind, resourceName=name, resourceVariant=level,
                       animationPrefix=f"world_obj_{picture}_", resourceValue6=curve(1000 * worth, 2, level),
                       resourceValue7=curve(3000 * worth, 1.25, level), resourcePicture=f"field_{picture}")


@table("BossRewardData.csv", "What world bosses and monsters leave behind.",
       id="boss or monster", bossLevel="its level", rewardType="eReward number",
       rewardParam1="amount; for a card, consumable or guild material its id (one is given)")
def spoils():
    def rows(who, level, *prizes):
        return (dict(id=who.id, bossLevel=level, rewardType=prize.type, rewardParam1=prize.first) for prize in prizes)

    for number, boss in enumerate(cast.WORLD_BOSSES):
        for level in BOSS_LEVELS:
            piece = equipment.PIECES[4 * level + number]
            yield from rows(boss, level, rewards.gems(20 * level), rewards.gold(curve(4000, 1.8, level)),
                            rewards.equipment(piece.id), rewards.consumable(rewards.LUNCH_BOX))
    # Monsters are where guild skills get their materials and the cafeteria its ingredients: each level of a monster
    # leaves one kind of each, in turn. The monster's popup has room for four, so the ingredient comes before the rest.
    for monster in cast.WORLD_MONSTERS:
        for level in MONSTER_LEVELS:
            yield from rows(monster, level, rewards.gold(curve(500, 1.15, level)),
                            rewards.stones(monster.attribute, curve(120, 1.15, level)),
                            rewards.ingredient(1 + (level - 1) % INGREDIENTS),
                            rewards.consumable(rewards.RICE_BALL if level < 10 else rewards.LUNCH_BOX),
                            rewards.guild_material((level - 1) % GUILD_MATERIALS))


@table("GuildLevelTable.csv", "Guild levels.",
       id="level", guildExp="experience that completes it", maxMembers="member limit",
       **{f"unlockSkill{n}": "guild skill opened; -1 none" for n in (1, 2, 3)},
       levelUpSeconds="minutes of the level-up")
def guild_levels():
    for level in GUILD_LEVELS:
        yield dict(id=level, guildExp=curve(200, 1.8, level), maxMembers=8 + 2 * level,
                   unlockSkill1=level if level <= len(GUILD_SKILLS) else -1, unlockSkill2=-1, unlockSkill3=-1,
                   levelUpSeconds=curve(2, 2, level))


@table("GuildSkillTable.csv", "Guild skills by level, from 0. Price and conditions are those of the next level.",
       id="skill", name="name", icon="sprite frame without .png", level="level", worldAffect="bonus",
       affectValue="amount at this level", info="description", needGuildLevel="guild level needed",
       **{f"material{n}": f"amount of material {n}; -1 none" for n in range(1, GUILD_MATERIALS + 1)},
       levelUpTime="minutes")
def guild_skills():
    for skill, (name, bonus, step, info) in enumerate(GUILD_SKILLS, 1):
        needed = {(skill - 1) % GUILD_MATERIALS + 1, skill % GUILD_MATERIALS + 1}
        for level in range(GUILD_SKILL_LEVELS + 1):
            materials = {f"material{n}": curve(5, 2, level + 1) if n in needed else -1
                         for n in range(1, GUILD_MATERIALS + 1)}
            yield dict(id=skill, name=name, icon=bonuses.icon(bonus), level=level, worldAffect=bonuses.name(bonus),
                       affectValue=step * level, info=info, needGuildLevel=min(skill + level, GUILD_LEVELS[-1]),
                       **materials, levelUpTime=curve(2, 3, level + 1))


# The names of the emblem's parts, layer by layer, in the order of their pictures.
EMBLEM_PARTS = (
    ("shape", ("Shield", "Round", "Rosette", "Square", "Hexagon", "Pennant")),
    ("pattern", ("Full", "Half", "Quarters", "Sash", "Stripes", "Chevron")),
    ("mark", ("Crow", "Fist", "Star", "Crown", "Flame", "Swords")),
)


@table("GuildIconData.csv", "The three layers of a guild emblem.",
       iconId="layer x 100 + number", iconValue="layer: 0 shape; 1 pattern; 2 mark", iconText="name of the part",
       iconImage="sprite frame without .png")
def emblem_parts():
    for layer, (part, names) in enumerate(EMBLEM_PARTS):
        for number, name in enumerate(names, 1):
            yield dict(iconId=layer * 100 + number, iconValue=layer, iconText=name,
                       iconImage=f"emblem_{part}_{number}")
