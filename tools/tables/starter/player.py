"""The player's own progress: levels, quests and the rewards for coming back."""

from table import curve, table, unused

from . import rewards
from .rewards import consumable, energy, fighter, fighter_tickets, gems, gold, ingredient, stones

LEVELS = range(1, 51)
DAILY, STEPPED = 1, 2
POINTS_PER_DAILY_QUEST = 20

# Title, counted action, icon, wording, count and reward.
DAILY_QUESTS = (
    ("Morning Rounds", "STAGE_CLEAR", "stage_attack", "Clear {} stages.", 3, energy(10)),
    ("Hall Monitor", "STAGE_MONSTER_KILL", "battle_attack", "Knock out {} rivals in stages.", 30, gold(2000)),
    ("Neighbourhood Watch", "WORLD_MONSTER_ATTACK", "march", "Attack {} roaming rivals.", 2, stones(0, 400)),
    ("Loose Change", "COLLECT_GOLD", "gather", "Gather {:,} gold in the city.", 1000, stones(1, 400)),
    ("Extra Practice", "CHARACTER_REINFORCE", "gym", "Reinforce a fighter.", 1, stones(2, 400)),
    ("Home Economics", "COOK", "cook", "Cook a dish.", 1, ingredient(1, 4)),
    ("Roll Call", "GUILD_ATTEND", "guild", "Check in with your guild.", 1, gems(10)),
    ("Main Event", "ARENA_BATTLE", "pvp_attack", "Fight {} arena matches.", 2, gems(10)),
)

# Title, counted action, icon, wording, the count of each step, and the reward of step n.
STEPPED_QUESTS = (
    ("Taking Back the Town", "STAGE_CLEAR", "stage_attack", "Clear {} stages.", (2, 5, 15, 40, 100),
     lambda n: gems(20 * n)),
    ("Detention for All", "STAGE_MONSTER_KILL", "battle_attack", "Knock out {:,} rivals in stages.",
     (10, 50, 200, 1000), lambda n: consumable(rewards.RICE_BALL, 3 * n)),
    ("New Friends", "CHARACTER_GAIN", "cards", "Gain {} fighters.", (2, 5, 15, 40), fighter_tickets),
    ("Lost and Found", "ITEM_GAIN", "cargo", "Gain {} pieces of equipment.", (2, 5, 15, 40), lambda n: gold(2000 * n)),
    ("No Pain, No Gain", "CHARACTER_REINFORCE", "gym", "Reinforce fighters {} times.", (2, 10, 30),
     lambda n: consumable(rewards.LUNCH_BOX, n)),
    ("Spit and Polish", "ITEM_REINFORCE", "workshop", "Reinforce equipment {} times.", (2, 10, 30),
     lambda n: stones(1, 600 * n)),
    ("Safer Streets", "WORLD_MONSTER_KILL", "march", "Defeat {} roaming rivals.", (2, 10, 30, 100),
     lambda n: consumable(rewards.MARCH_BOOST, n)),
    ("The Bigger They Are", "WORLD_RAID_ATTACK", "raid", "Raid bosses {} times.", (2, 10, 30), lambda n: gems(30 * n)),
    ("Turf War", "WORLD_BATTLE_WIN", "battle_defence", "Win {} battles against schools.", (2, 10, 30),
     lambda n: consumable(rewards.SHIELD, n)),
    ("Crowd Favourite", "ARENA_BATTLE_WIN", "pvp_attack", "Win {} arena matches.", (2, 10, 50), lambda n: gems(30 * n)),
)

POINT_REWARDS = {
    20: (gold(1500), consumable(rewards.RICE_BALL, 2)),
    40: (energy(10), ingredient(2, 3)),
    60: (consumable(rewards.SPEED_UP_5M, 3), ingredient(3, 3)),
    80: (gems(20), consumable(rewards.LUNCH_BOX)),
    100: (gems(30), fighter_tickets(1)),
}

WEEK = (gold(3000), consumable(rewards.RICE_BALL, 5), stones(0, 800), consumable(rewards.ENERGY_DRINK),
        stones(1, 800), stones(2, 800), gems(50))
WELCOME_WEEK = (gems(100), fighter_tickets(1), consumable(rewards.LUNCH_BOX, 3), consumable(rewards.SPEED_UP_1H, 2),
                gold(20000), gems(200), fighter(11101))


def max_energy(level):
    return 29 + level


def max_world_energy(level):
    return 48 + 2 * level


@table("PlayerLevelTable.csv", "Player levels.",
       id="level", playerExp="experience that completes it", maxEnergy="energy cap", maxWorldEnergy="world energy cap")
def levels():
    for level in LEVELS:
        yield dict(id=level, playerExp=20 + 10 * level + 2 * level ** 2, maxEnergy=max_energy(level),
                   maxWorldEnergy=max_world_energy(level))


@table("ActionAlarm.csv", "The presentation of each level-up.",
       id="1000 + level", alarmLayout="0 three lines; 1 one line at a time", alarmEffect="opening effect",
       idleAnimation="animation looped after it", lineSeconds="time for a line to appear", alarmCaption="caption",
       lines="picture:text of each line")
def level_up_alarms():
    for level in LEVELS:
        yield dict(id=1000 + level, alarmLayout=0, alarmEffect="ui_fx_player_levelup",
                   idleAnimation="ui_fx_player_levelup_idle", lineSeconds=0.25, alarmCaption=f"Level {level}!",
                   lines=[f"ui_icon_energy:Energy limit {max_energy(level)}",
                          f"ui_icon_worldenergy:World energy limit {max_world_energy(level)}"])


@table("QuestListTable.csv", "Quests by step.",
       id="quest", step="step, from 1", category="1 daily; 2 stepped", icon="sprite frame without .png", title="title",
       questType="counted action", targetCount="count that clears the step",
       questCondition="-1: count up to the target", **rewards.COLUMNS, questPoint="daily points",
       info="description", **unused("questText14"))
def quests():
    def row(title, action, icon, wording, count, reward):
        return dict(icon=f"bonus_{icon}", title=title, questType=f"eQUEST_{action}", targetCount=count,
                    questCondition=-1, **reward.cells(), info=wording.format(count))

    for quest, daily in enumerate(DAILY_QUESTS, 101):
        yield dict(id=quest, step=1, category=DAILY, questPoint=POINTS_PER_DAILY_QUEST, **row(*daily))
    for quest, (*description, counts, reward) in enumerate(STEPPED_QUESTS, 201):
        for step, count in enumerate(counts, 1):
            yield dict(id=quest, step=step, category=STEPPED, **row(*description, count, reward(step)))


@table("QuestPointReward.csv", "Rewards for a day's quest points.", id="points needed", **rewards.COLUMNS)
def point_rewards():
    for points, prizes in POINT_REWARDS.items():
        yield from (dict(id=points, **prize.cells()) for prize in prizes)


def declare_attendance(name, title, days):
    @table(name, title, group="cycle", day="day, from 1", icon="sprite frame without .png", **rewards.COLUMNS)
    def rows():
        return (dict(group=1, day=day, icon=prize.icon, **prize.cells()) for day, prize in enumerate(days, 1))


declare_attendance("MonthlyRewardTable.csv", "The monthly attendance sheet.", (WEEK * 5)[:30] + (gems(300),))
declare_attendance("WeeklyRewardTable.csv", "The weekly attendance sheet.", WEEK)
declare_attendance("WeeklyEventTable.csv", "The attendance sheet of the first week.", WELCOME_WEEK)


@table("LevelUpEventTable.csv", "Gifts for reaching a player level.",
       level="player level", **rewards.COLUMNS, icon="sprite frame without .png", number="count shown")
def level_gifts():
    for step, level in enumerate(LEVELS[4::5], 1):
        for prize in gems(50 * step), gold(curve(5000, 1.5, step)), consumable(rewards.SPEED_UP_1H, step):
            yield dict(level=level, **prize.cells(), icon=prize.icon, number=prize.count)
