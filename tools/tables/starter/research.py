"""The five research trees. A research's id is (tree + 1) x 1000 + its place in the tree, from 1."""

from typing import NamedTuple

from table import curve, table

from . import bonuses, school


class Research(NamedTuple):
    name: str
    bonus: str
    info: str
    step: float = 2
    levels: int = 10
    after: int = 0
    """The place, in the same tree, of the research that must be learned first."""
    rank: int = 1
    """The level of the president, and the step of the price curve, at which it begins."""


def _trio(names, pattern, stats, whom, after=0, rank=1):
    """Attack, defence and health for one kind of fight or fighter."""
    return [Research(name, pattern.format(stat), f"Raises the {word} of {whom}.", after=after, rank=rank)
            for name, stat, word in zip(names, stats, ("attack", "defence", "health"))]


SHORT, LONG = ("ATK", "DEF", "HP"), ("DAMAGE", "DEFENCE", "HP")
CLUBS = (("Boxing", "ROCK"), ("Kendo", "SCISSOR"), ("Pitching", "PAPER"))

TREES = (
    [  # School life
        Research("Study Group", "RESEARCH_TIME_PLUS", "Research finishes sooner."),
        Research("Pocket Money", "STAGE_REWARD_GOLD_PLUS", "Stages pay more gold.", after=1),
        Research("Fair Wages", "ARBEIT_REWARD_PLUS", "Part-time jobs pay more.", after=1),
        Research("Quick Bandages", "CURE_TIME_PLUS", "Injuries heal sooner.", after=2, rank=2),
        Research("Warm-Up Drills", "CHAR_TRAINING_TIME_PLUS", "Training finishes sooner.", after=2, rank=3),
        Research("Tidy Toolbox", "ITEM_TRAINING_TIME_PLUS", "Workshop practice finishes sooner.", after=3, rank=3),
    ],
    [  # Raids
        Research("Know Your Boss", "RADE_ATK_ENABLE_LEVEL", "Lets you raid stronger bosses.", step=1, levels=5),
        *_trio(("Giant Slaying", "Duck and Cover", "Second Wind"), "RADE_{}_PLUS", SHORT, "raid teams", after=1),
        Research("Packed Lunch", "RADE_ENERGY_DECREASE_PLUS", "Raids take less world energy.", after=2, rank=4),
        Research("Follow-Through", "RADE_ADD_ATK_DAMAGE_PLUS", "Repeated raids hit harder.", after=2, rank=5),
    ],
    [  # Fighting
        *_trio(("Street Smarts", "Thick Skin", "Early Nights"), "STAGE_{}_PER_PLUS", LONG, "your team in stages"),
        *_trio(("Showmanship", "Poker Face", "Home Crowd"), "PVP_{}_PER_PLUS", LONG, "your arena team", 1, rank=4),
    ],
    [  # The city
        Research("Shortcuts", "WORLD_MOVESPEED_PLUS", "Teams march faster.", step=5),
        Research("Many Hands", "RESOURCE_COLLECT_SPEED_PLUS", "Teams gather faster.", step=5, after=1),
        Research("Bigger Bags", "RESOURCE_COLLECT_MAX_PLUS", "Teams carry more home.", step=5, after=1),
        Research("Grapevine", "RECON_INFO_LEVEL", "Lets you scout, and learn more each level.", step=1, levels=5),
        *_trio(("Turf Tactics", "Barricades", "School Spirit"), "BATTLE_{}_PER_PLUS", LONG, "teams in the city", 4, 3),
    ],
    [  # Clubs. SoldierListTable.csv names the places 4 to 9.
        Research("Club Posters", "SOLDIER_RECRUIT_SPEED_PLUS", "Recruiting finishes sooner."),
        Research("Hand-Me-Downs", "SOLDIER_RECRUIT_COST_MINUS", "Recruiting costs less.", after=1),
        Research("Field Trips", "SOLDIER_MOVE_NUM_PLUS", "More soldiers join each march.", step=0.05, after=1),
        *(Research(f"{club} Regulars", f"SOLDIER_{attribute}_SECOND_TIER", f"Lets you recruit {club} Regulars.",
                   step=1, levels=1, after=3, rank=6) for club, attribute in CLUBS),
        *(Research(f"{club} Veterans", f"SOLDIER_{attribute}_THIRD_TIER", f"Lets you recruit {club} Veterans.",
                   step=1, levels=1, after=place, rank=14) for place, (club, attribute) in enumerate(CLUBS, 4)),
    ],
)


@table("ResearchListTable.csv", "Research by level, from 0. Price and conditions are those of the next level.",
       id="research", name="name", icon="sprite frame without .png", level="level", worldAffect="bonus",
       affectValue="amount at this level", info="description", gold="gold", redStone="red stones",
       blueStone="blue stones", yellowStone="yellow stones", researchTime="minutes",
       npcLevel="level that the president needs",
       **{f"needResearch{column}{n}": meaning
          for n in (1, 2, 3, 4) for column, meaning in (("Id", "research needed; 0 none"), ("Level", "its level"))},
       tab="tree, from 0", slot="place in the tree, from 0")
def research_levels():
    for tab, tree in enumerate(TREES):
        base = (tab + 1) * 1000
        for slot, research in enumerate(tree):
            stone = ("redStone", "blueStone", "yellowStone")[slot % 3]
            for level in range(research.levels + 1):
                rank = min(research.rank + 2 * level, school.MAX_LEVEL)
                yield dict(id=base + slot + 1, name=research.name, icon=bonuses.icon(research.bonus), level=level,
                           worldAffect=bonuses.name(research.bonus), affectValue=research.step * level,
                           info=research.info, gold=curve(400, 1.28, rank), **{stone: curve(80, 1.28, rank)},
                           researchTime=curve(1, 1.34, rank), npcLevel=rank,
                           needResearchId1=base + research.after if research.after else 0,
                           needResearchLevel1=1 if research.after else 0, tab=tab, slot=slot)
