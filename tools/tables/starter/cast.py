"""Everyone who appears in the game. `key` names the skeleton and the pictures that art/ makes."""

from typing import NamedTuple

ROCK, SCISSORS, PAPER = range(3)
N, R, SR, SSR = range(4)
PLAYER_SIDE, ENEMY_SIDE = 1, 2
LIEUTENANT, BOSS = 50, 100


class Role(NamedTuple):
    """Stats at grade 1, before the character's own `power`, and the reach of the basic attack."""

    hp: int
    attack: int
    defence: int
    critical: int
    reach: int

    @property
    def ranged(self):
        return self.reach > 200


BRAWLER = Role(hp=1000, attack=62, defence=20, critical=8, reach=110)
STRIKER = Role(hp=820, attack=72, defence=14, critical=15, reach=130)
TANK = Role(hp=1400, attack=46, defence=34, critical=5, reach=115)
SHOOTER = Role(hp=660, attack=66, defence=10, critical=10, reach=380)
SUPPORT = Role(hp=740, attack=48, defence=14, critical=5, reach=340)

# The first of the three rows of CharacterSkill.csv that make a basic combo.
BLOWS, PLANES, PLASTERS, BALLS, NOTES, FLASKS, SNOW, PAINT, CHALK = range(1, 90, 10)


class Character(NamedTuple):
    id: int
    key: str
    name: str
    title: str
    attribute: int
    role: Role
    combo: int = BLOWS
    story: str = ""
    rarity: int = N
    side: int = ENEMY_SIDE
    power: float = 1
    toughness: float = 1
    scale: float = 1
    boss_grade: int = 0
    skills: tuple[int, ...] = ()


def _own_skills(character_id):
    return character_id * 10 + 4, character_id * 10 + 5


def _fighter(character_id, key, title, attribute, rarity, role, combo, story):
    return Character(character_id, key, key.title(), title, attribute, role, combo, story, rarity, PLAYER_SIDE,
                     power=(1, 1.15, 1.35, 1.6)[rarity], skills=_own_skills(character_id))


def _enemy(character_id, key, name, attribute, role, combo):
    return Character(character_id, key, name, "Rival", attribute, role, combo, power=0.68, toughness=0.65)


def _boss(character_id, key, name, title, attribute, role, combo):
    return Character(character_id, key, name, title, attribute, role, combo, rarity=SR, power=1.5, toughness=3.2,
                     scale=1.3, boss_grade=BOSS, skills=_own_skills(character_id))


FIGHTERS = [
    _fighter(10101, "jun", "Transfer Student", ROCK, R, BRAWLER, BLOWS, "Only wanted a quiet first day."),
    _fighter(10201, "mina", "Class Monitor", SCISSORS, N, STRIKER, BLOWS, "Measures twice, hits once."),
    _fighter(10301, "pip", "Back-Row Pilot", PAPER, N, SHOOTER, PLANES, "His homework always flies."),
    _fighter(10401, "hana", "First-Aid Club", PAPER, N, SUPPORT, PLASTERS, "This will only sting a lot."),
    _fighter(10501, "bruno", "Lunch Champion", ROCK, N, TANK, BLOWS, "Nobody cuts in his queue."),
    _fighter(10601, "theo", "Cleanup Duty", SCISSORS, N, STRIKER, BLOWS, "Wipes the floor with anyone."),
    _fighter(10701, "roxy", "Cleanup Hitter", ROCK, R, STRIKER, BLOWS, "Owes the school eleven windows."),
    _fighter(10801, "ace", "Tennis Prince", SCISSORS, R, SHOOTER, BALLS, "Has never had a hair out of place."),
    _fighter(10901, "momo", "Cheer Captain", SCISSORS, R, SUPPORT, NOTES, "Can be heard from the next town."),
    _fighter(11001, "otto", "Library Wall", PAPER, R, TANK, BLOWS, "Asks for silence exactly once."),
    _fighter(11101, "kaede", "Kendo Captain", SCISSORS, SR, STRIKER, BLOWS, "Bows before and after."),
    _fighter(11201, "fizz", "Lab Hazard", PAPER, SR, SHOOTER, FLASKS, "The reason for the new fire drill."),
    _fighter(11301, "riff", "Garage Legend", ROCK, SR, SHOOTER, NOTES, "Knows three chords, all of them loud."),
    _fighter(11401, "goro", "Last Big Boss", ROCK, SSR, TANK, BLOWS, "In his fifth final year. Feeds stray cats."),
    _fighter(11501, "yuki", "Ice Queen", SCISSORS, SSR, SHOOTER, SNOW, "Every day is a snow day."),
    _fighter(11601, "sol", "Golden Brush", PAPER, SSR, SUPPORT, PAINT, "Sees every brawl as a blank canvas."),
]

ENEMIES = [
    _enemy(20101, "punk", "Hallway Punk", SCISSORS, BRAWLER, BLOWS),
    _enemy(20201, "slugger", "Alley Slugger", ROCK, STRIKER, BLOWS),
    _enemy(20301, "slinger", "Chalk Slinger", PAPER, SHOOTER, CHALK),
    _enemy(20401, "bouncer", "Gate Bouncer", ROCK, TANK, BLOWS),
    _enemy(20501, "prefect", "Crooked Prefect", SCISSORS, STRIKER, BLOWS),
    _enemy(20601, "gossip", "Gossip Queen", PAPER, SUPPORT, NOTES),
]

LIEUTENANTS = [
    enemy._replace(id=enemy.id + 5000, name=f"Head {enemy.name}", rarity=R, power=1.15, toughness=2, scale=1.15,
                   boss_grade=LIEUTENANT, skills=_own_skills(enemy.id + 5000)[:1])
    for enemy in ENEMIES
]

BOSSES = [
    _boss(30101, "knuckles", "Knuckles", "Terror of Class C", SCISSORS, BRAWLER, BLOWS),
    _boss(30201, "vex", "Vex", "Rooftop Witch", PAPER, SHOOTER, SNOW),
    _boss(30301, "moose", "Moose", "Dugout Tyrant", ROCK, TANK, BLOWS),
    _boss(30401, "regent", "The Regent", "Head of All Schools", SCISSORS, STRIKER, BLOWS),
]

ESCORTS = [Character(19001, "pip", "Lost Freshman", "New Here", PAPER, SUPPORT, PLANES, side=PLAYER_SIDE, scale=0.85)]

WORLD_MONSTERS = [enemy._replace(id=300000 + number, title="Roaming", power=0.9, toughness=0.9)
                  for number, enemy in enumerate(ENEMIES, 1)]
WORLD_BOSSES = [boss._replace(id=200000 + number, power=1.2, toughness=12) for number, boss in enumerate(BOSSES, 1)]

ALLEY_GANGS = [ENEMIES[1]._replace(id=400001, name="Back Street Gang", title="Lurking")]

# The character of soldier s (SoldierListTable.csv) is 40000 + s.
SOLDIERS = [
    Character(40000 + 1000 * (attribute + 1) + tier, f"{key}{tier}", f"{club} {rank}", "Club Member", attribute, role,
              combo, side=PLAYER_SIDE, power=0.25 * tier)
    for attribute, key, club, role, combo in ((ROCK, "boxer", "Boxing", BRAWLER, BLOWS),
                                              (SCISSORS, "fencer", "Kendo", STRIKER, BLOWS),
                                              (PAPER, "pitcher", "Pitching", SHOOTER, BALLS))
    for tier, rank in enumerate(("Rookie", "Regular", "Veteran"), 1)
]

# In the order of the facilities (NpcList.csv); the stranger stands in for staff not yet met.
STAFF = [
    Character(100000 + number, key, "Nurse Poppy" if key == "nurse" else key.title(), "Staff", ROCK, BRAWLER)
    for number, key in enumerate(("zel", "nurse", "bellturi", "rok", "merin", "tamborund", "penny", "pello",
                                  "sorenna", "tuvelin", "sarge"))
] + [Character(100099, "stranger", "???", "Staff", ROCK, BRAWLER)]

EVERYONE = (FIGHTERS + ESCORTS + ENEMIES + LIEUTENANTS + BOSSES + SOLDIERS + WORLD_BOSSES + WORLD_MONSTERS + ALLEY_GANGS
            + STAFF)


def by_key(key):
    """The fighter, enemy, boss or member of staff whose own look that is."""
    return next(who for who in EVERYONE if who.key == key)
