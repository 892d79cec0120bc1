"""Expands the campaign's table into stage scripts. It leaves out those that are written by hand."""

import random

from table import ASSETS, json_files

from . import cast
from .campaign import HARD, NORMAL, Kind, stages
from .cards import MAX_GRADE, max_level

# The enemies' rank in the first and in the last stage. A rank is a grade; its fraction is the way through the levels.
RANKS = {NORMAL: (1.2, 6.4), HARD: (3, 7)}
LAST_STAGE = 100

GROUND = [-20, -220]
DECK_PLACES = [[-220, -120], [-310, -200], [-400, -50], [-470, -150]]
LANES = (-120, -50, -190, -85, -155)
RIGHT, LEFT = 1, -1
OFF_SCREEN = 760
SURVIVAL_SECONDS, SURVIVAL_PAUSE = 40, 7
RACE_SECONDS = 100
# In a march a unit's delay is a distance, in tens of units. Every deck walks this far to meet the unit before.
MARCH_STRIDE = 12
VIEWS = 3

AI_KEYS = {cast.BRAWLER: "melee", cast.STRIKER: "melee", cast.TANK: "tank", cast.SHOOTER: "ranged",
           cast.SUPPORT: "healer"}
BOSS_AI_KEYS = {cast.BRAWLER: "boss", cast.STRIKER: "boss", cast.TANK: "boss_tank", cast.SHOOTER: "boss_ranged"}


def unit(delay, *events, **keys):
    return {"next_time": delay, "event": list(events), **keys}


def scene(name):
    return unit(0, ["GameScenario", name])


def call(key):
    """A banner of art/battle/announcements.py."""
    return ["layerUiEffect", f"call_{key}", 0, 0]


class Script:
    """The script of one stage. Each kind has a method of its name, which gives the waves."""

    def __init__(self, stage):
        self.stage = stage
        self.chance = random.Random(stage.id)
        first, last = RANKS[stage.mode]
        rank = first + (last - first) * (stage.progress - 1) / (LAST_STAGE - 1)
        self.grade = min(int(rank), MAX_GRADE)
        self.level = 1 + round((rank - self.grade) * (max_level(self.grade) - 1))
        self.crowd = (3 if stage.chapter.number < 4 else 4) + stage.mode

    def render(self):
        stage = self.stage
        waves = getattr(self, stage.kind.name.lower())()
        for wave in waves[1:]:
            wave[0]["event"].insert(0, ["UiNextWave"])
        if stage.mode == NORMAL and stage.number == 1:
            waves.insert(0, [scene(f"Opening_{stage.chapter.number}")])
        if stage.mode == NORMAL and stage.kind is Kind.BOSS:
            waves[-1].insert(0, scene(f"Boss_{stage.chapter.number}"))
        return {"BG": self.background(), "BGM": "bgm_boss" if stage.kind is Kind.BOSS else "bgm_battle",
                "Scroll": int(stage.kind is Kind.MARCH), "Battle_Y_Pos": GROUND, "Spawn_Pos": DECK_PLACES,
                "time_event": waves}

    def background(self):
        chapter = self.stage.chapter.number
        if self.stage.kind is Kind.MARCH:
            return f"ui/Field/road_{chapter}.csb"
        return f"bg_chapter_{chapter}_{1 + (self.stage.number - 1) * VIEWS // len(self.stage.chapter.plan)}"

    def spawn(self, who, lane, side, ai_key):
        stop = (480 if who.role.ranged else 360) + self.chance.randrange(0, 60, 10)
        return ["spawn_npc_lv", who.id, who.attribute, self.grade, self.level, side * OFF_SCREEN, lane, side * stop, lane,
                "", ai_key, who.boss_grade]

    def squad(self, size, side=RIGHT):
        """Members of the chapter's gang, each in a lane of its own."""
        members = map(cast.by_key, self.chance.sample(self.stage.chapter.gang.split(), size))
        return [self.spawn(who, lane, side, AI_KEYS[who.role]) for who, lane in zip(members, LANES)]

    def charge(self):
        """A wave that comes all at once."""
        return [unit(0.3, *self.squad(self.crowd))]

    def pincer(self):
        """A wave of which a part comes later, and from behind."""
        return [unit(0.3, *self.squad(self.crowd - 1)), unit(3, *self.squad(2, LEFT))]

    def brawl(self):
        return [self.charge(), self.chance.choice((self.charge, self.pincer))(), self.pincer()]

    def march(self):
        waves = [[unit(0, *self.squad(self.crowd - 1)), unit(MARCH_STRIDE, *self.squad(1 + leg // 2))]
                 for leg in range(3)]
        waves[0][0]["event"].append(call("march"))
        return waves

    def escort(self):
        freshman = ["spawn_vip", -420, -110, cast.ESCORTS[0].id, self.grade + 1, False, "escort"]
        return [[unit(0, freshman, call("escort")), *self.charge()], self.pincer(), self.pincer()]

    def survival(self):
        wave = [unit(0, ["LimitTimer", True, SURVIVAL_SECONDS], call("survival")), *self.charge()]
        for turn in range(SURVIVAL_SECONDS // SURVIVAL_PAUSE):
            wave.append(unit(SURVIVAL_PAUSE, *self.squad(2, RIGHT if turn % 2 else LEFT)))
        wave.insert(-2, unit(0, *self.squad(2), wave_type="SpOff"))
        # A unit that never comes keeps the wave open until the bell.
        return [[*wave, unit(SURVIVAL_SECONDS)]]

    def race(self):
        start = unit(0, ["LimitTimer", False, RACE_SECONDS], call("race"))
        return [[start, *self.charge()], self.charge(), self.charge()]

    def lieutenant(self):
        head = next(who for who in cast.LIEUTENANTS if who.key == self.stage.chapter.lieutenant)
        return [self.charge(), self.pincer(), self.showdown(head, "lieutenant")]

    def boss(self):
        head = cast.by_key(self.stage.chapter.boss)
        return [self.charge(), self.showdown(head, BOSS_AI_KEYS[head.role])]

    def showdown(self, head, ai_key):
        """The guards fall with their head."""
        return [unit(0.3, self.spawn(head, LANES[0], RIGHT, ai_key), call(self.stage.kind.name.lower())),
                unit(2, *self.squad(self.crowd - 1))]


@json_files
def scripts():
    for mode, infix in ((NORMAL, ""), (HARD, "Hard_")):
        for stage in stages(mode):
            path = f"stagedata/Chapter_{infix}{stage.chapter.number}_{stage.number}.json"
            if not (ASSETS / path).exists():
                yield path, Script(stage).render()
