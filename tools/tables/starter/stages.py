"""Ten chapters of ten stages, and their hard twins."""

from table import table, unused

from . import cast, equipment, rewards

NORMAL, HARD = 0, 1
STAR_GOALS = (10, 20, 30)

CHAPTERS = (
    ("Corvane High", "Front Gate/Shoe Lockers/Hallway/Class 1-C/Stairwell/Cafeteria/Music Room/Gym/Back Yard/Roof"),
    ("Market Street", "Bus Stop/Bakery/Comic Shop/Fruit Stall/Arcade/Noodle Bar/Side Alley/Car Park/Clock Tower/Plaza"),
    ("Riverside", "Towpath/Boat Shed/Footbridge/Reed Bank/Picnic Lawn/Underpass/Old Lock/Sandbar/Weir/Iron Bridge"),
    ("Ballpark", "Ticket Booth/Snack Stand/Bleachers/Bullpen/Locker Room/Dugout/Outfield/Scoreboard/Mound/Home Plate"),
    ("Central Station", "Taxi Rank/Concourse/Turnstiles/Kiosk/Subway/Platform 1/Overpass/Signal Box/Depot/Last Train"),
    ("Sunset Park", "Rose Gate/Duck Pond/Sandpit/Bandstand/Hedge Maze/Skate Bowl/Glasshouse/Fountain/Hill/Lookout"),
    ("The Docks", "Fish Market/Pier 3/Net Loft/Crane Yard/Containers/Dry Dock/Ferry/Warehouse/Sea Wall/Lighthouse"),
    ("Old Factory", "Fence/Loading Bay/Boiler Room/Conveyor/Paint Shop/Canteen/Catwalk/Scrap Heap/Furnace/Chimney"),
    ("Night Festival", "Lantern Road/Mask Stall/Goldfish Tank/Food Row/Ghost House/Drum Stage/Steps/Shrine/Bonfire/"
                       "Fireworks"),
    ("Regent Academy", "Golden Gate/Statue Walk/Great Hall/Library/Fencing Hall/Ballroom/Trophy Room/Observatory/"
                       "Council Room/Throne"),
)


def stages(mode):
    """The id, chapter, number and name of every stage; chapters and numbers count from 1."""
    for chapter, (_, places) in enumerate(CHAPTERS, 1):
        for number, place in enumerate(places.split("/"), 1):
            yield 10000 * (mode + 1) + 10 * (chapter - 1) + number, chapter, number, place


def settings(mode):
    for stage, chapter, number, place in stages(mode):
        seconds = 120 if number % 5 == 0 else 90
        yield dict(stageId=stage, stageName=place, settingText1=CHAPTERS[chapter - 1][0],
                   starText1="Clear the stage", starKind1="Stage_Get_Star_Clear",
                   starText2="Nobody is knocked out", starKind2="Stage_Get_Star_All_Live",
                   starText3=f"Win within {seconds} seconds", starKind3="Stage_Get_Star_Time_Limit",
                   specialKind="Stage_Special_StageClear", limitStarTime=seconds)


def drops(cards, chapter, turn):
    """A weighted list that features one card, which changes with `turn`. Later chapters add rarer cards."""
    best = min(cast.SR, (chapter + 1) // 3)
    pool = [card for card in cards if card.rarity <= best]
    featured = pool[turn % len(pool)]
    return [(featured.id, 60)] + [(card.id, 6 - 2 * card.rarity) for card in pool if card is not featured]


def stage_rewards(mode):
    for stage, chapter, number, _ in stages(mode):
        progress = 10 * (chapter - 1) + number
        bonus = 1 + mode
        fighters = drops(cast.FIGHTERS, chapter + 2 * mode, progress)
        pieces = drops(equipment.PIECES, chapter + 2 * mode, progress)
        grade = 1 + (chapter - 1) // 4 + mode
        grades = [(grade, 90), (grade + 1, 10)]
        gold, stones = (300 + 40 * progress) * bonus, (60 + 8 * progress) * bonus
        yield dict(stageId=stage, dropRate1=60 if number % 5 == 0 else 30, dropItemList1=fighters, dropRate2=50,
                   dropItemList2=pieces, dropGradeList1=grades, dropGradeList2=grades,
                   goldRange=(gold, gold * 5 // 4), stoneRange=(stones, stones * 5 // 4),
                   rewardValue4=(20 + 2 * progress) * bonus, rewardValue5=(30 + 5 * progress) * bonus,
                   energyCost=(2 + chapter // 2) * bonus, showItem1=fighters[0][0], showItem2=pieces[0][0])


def chapter_rewards(mode):
    rare_fighters = [fighter for fighter in cast.FIGHTERS[1:] if fighter.rarity >= cast.R]
    for chapter, prize in enumerate(rare_fighters[:len(CHAPTERS)], 1):
        prizes = (rewards.gold(3000 * chapter * (1 + mode)), rewards.gems(50 * (1 + mode)),
                  rewards.fighter(prize.id, 1 + mode))
        for goal, reward in zip(STAR_GOALS, prizes):
            yield dict(chapter=chapter - 1, rewardIndex=goal, **reward.cells())


def declare(mode, suffix, adjective):
    stars = {f"star{column}{star}": f"{meaning} of star {star}"
             for star in (1, 2, 3) for column, meaning in (("Text", "wording"), ("Kind", "condition"))}
    table(f"StageSettingInfo{suffix}.csv", f"Names and star conditions of the {adjective} stages.",
          stageId="stage id", stageName="title", settingText1="name of the chapter",
          **unused("settingText2", "settingText3"), **stars, specialOn="the special condition applies",
          specialKind="special condition", specialCharIds="characters that it asks for",
          **unused("settingText4", "settingValue"), vipHpRate="HP % that an escort must keep",
          limitStarTime="seconds for the time star")(lambda: settings(mode))

    table(f"StageRewardTable{suffix}.csv", f"Cost and rewards of the {adjective} stages.",
          stageId="stage id", **unused("rewardValue1", "rewardValue2", *["hardRewardValue"] * mode),
          dropRate1="chance % of a fighter", dropItemList1="fighters: id;weight", dropRate2="chance % of equipment",
          dropItemList2="equipment: id;weight", dropGradeList1="fighter's grade;weight",
          dropGradeList2="equipment's grade;weight", goldRange="gold: least;most", **unused("rewardValue3"),
          stoneRange="stones: least;most", rewardValue4="player experience", rewardValue5="card experience",
          **unused("rewardValue6"), energyCost="energy to start", showItem1="first card shown",
          showItem2="second card shown")(lambda: stage_rewards(mode))

    table(f"ChapterReward{suffix}.csv", f"Rewards for the stars of a {adjective} chapter.",
          chapter="chapter, from 0", rewardIndex="stars needed", **rewards.COLUMNS)(lambda: chapter_rewards(mode))


declare(NORMAL, "", "normal")
declare(HARD, "_Hard", "hard")
