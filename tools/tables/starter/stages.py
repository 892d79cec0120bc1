"""The star conditions and rewards of the campaign's stages."""

from table import table, unused

from . import cast, equipment, rewards
from .campaign import CHAPTERS, HARD, NORMAL, STAGES_WITH_LESSONS, Kind, stages

STAR_GOALS = (10, 20, 30)
# The player experience that each stage after the first chapter adds, so that a newcomer's first day, the guide and the
# first two chapters, reaches the arena's level.
LATER_CHAPTERS_EXP = 40
ESCORT_HP_RATE = 0.5
STAR_SECONDS = {Kind.BRAWL: 60, Kind.MARCH: 70, Kind.RACE: 50, Kind.LIEUTENANT: 70, Kind.BOSS: 70}


def third_star(stage):
    if stage.kind is Kind.ESCORT:
        return dict(starText3="The freshman keeps half his HP", starKind3="Stage_Get_Star_Vip_ProTect",
                    vipHpRate=ESCORT_HP_RATE)
    if stage.kind is Kind.SURVIVAL:
        guest = cast.by_key(stage.chapter.guest)
        return dict(starText3=f"Bring {guest.name} along", starKind3="Stage_Get_Star_Special_Clear", specialOn=True,
                    specialKind="Stage_Special_CharID", specialCharIds=[guest.id])
    seconds = STAR_SECONDS[stage.kind]
    return dict(starText3=f"Win within {seconds} seconds", starKind3="Stage_Get_Star_Time_Limit", limitStarTime=seconds)


def settings(mode):
    for stage in stages(mode):
        goal = "Hold out until the bell" if stage.kind is Kind.SURVIVAL else "Clear the stage"
        yield dict(stageId=stage.id, stageName=stage.name, settingText1=stage.chapter.name,
                   starText1=goal, starKind1="Stage_Get_Star_Clear",
                   starText2="Nobody is knocked out", starKind2="Stage_Get_Star_All_Live",
                   specialOn=stage.id in STAGES_WITH_LESSONS,
                   specialKind="Stage_Special_StageClear") | third_star(stage)


def drops(cards, chapter, turn):
    """A weighted list that features one card, which changes with `turn`. Later chapters add rarer cards."""
    best = min(cast.SR, (chapter + 1) // 3)
    pool = [card for card in cards if card.rarity <= best]
    featured = pool[turn % len(pool)]
    return [(featured.id, 60)] + [(card.id, 6 - 2 * card.rarity) for card in pool if card is not featured]


def stage_rewards(mode):
    for stage in stages(mode):
        chapter, progress = stage.chapter.number, stage.progress
        bonus = 1 + mode
        fighters = drops(cast.FIGHTERS, chapter + 2 * mode, progress)
        pieces = drops(equipment.PIECES, chapter + 2 * mode, progress)
        grade = 1 + (chapter - 1) // 4 + mode
        grades = [(grade, 90), (grade + 1, 10)]
        gold, stones = (300 + 40 * progress) * bonus, (60 + 8 * progress) * bonus
        yield dict(stageId=stage.id, dropRate1=60 if stage.number % 5 == 0 else 30, dropItemList1=fighters,
                   dropRate2=50, dropItemList2=pieces, dropGradeList1=grades, dropGradeList2=grades,
                   goldRange=(gold, gold * 5 // 4), stoneRange=(stones, stones * 5 // 4),
                   rewardValue4=(20 + 2 * progress + LATER_CHAPTERS_EXP * (chapter > 1)) * bonus,
                   rewardValue5=(30 + 5 * progress) * bonus,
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
          **unused("settingText4", "settingValue"), vipHpRate="share of its HP that an escort must keep",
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
