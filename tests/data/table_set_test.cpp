/*
 * Loads tables from CSV text held in memory and checks which rows survive, in what order, and what
 * the lookups derive from them. Most tests build a set with tablesOf and reduce the rows to one
 * field with column() to compare them. Lost rows and failed lookups go to a diagnostics list
 * outside the set, so a test that checks it first empties it with misses().
 */
#include "data/table_set.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/records/arena.h"
#include "data/records/cards.h"
#include "data/records/grades.h"
#include "data/records/guild.h"
#include "data/records/messages.h"
#include "data/records/school.h"
#include "data/records/skills.h"
#include "data/records/stages.h"
#include "data_fixtures.h"
#include "engine/core/diagnostics.h"
#include "registry/result_code.h"

namespace {

using namespace data_fixtures;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// std::invoke accepts member variables and member functions, on objects as well as pointers, so
// one helper serves these row types. The values are copied, which lets callers pass a temporary
// range.
template <class Rows, class Field>
auto column(const Rows& rows, Field field) {
  std::vector<std::remove_cvref_t<std::invoke_result_t<Field, decltype(*rows.begin())>>> values;
  values.reserve(std::size(rows));
  for (const auto& row : rows) values.push_back(std::invoke(field, row));
  return values;
}

std::vector<std::string> misses() {
  return column(engine::diagnostics::take(), &engine::diagnostics::Miss::describe);
}

TEST(TableSet, AMapKeepsTheLastRowOfEachIdInIdOrder) {
  // The second row 5 replaces the first. The id -1 is kept and sorts last, as it would when read
  // as an unsigned number.
  const auto tables = tablesOf({{"ZodiacBuffTable.csv", "5,first\n2,other\n5,second\n-1,last\n"}});
  EXPECT_THAT(column(tables.all<DataZodiac>(), &DataZodiac::zodiacName), ElementsAre("other", "second", "last"));
  EXPECT_EQ(tables.GetNormalData<DataZodiac>(5)->zodiacName, "second");
}

TEST(TableSet, MultimapsAndListsKeepFileOrderAndDropMinusOne) {
  // Arbeit rows are sorted by id, and rows with the same id stay in file order: e (2), a and d
  // (3), b (4). Chapter rewards are not sorted at all, and their hard rows form a separate list.
  const auto tables = tablesOf({{"NpcLevelData/ArbeitListTable.csv", "3,a,1\n4,b,3\n-1,c,1\n3,d,2\n2,e,1\n"},
                                {"ChapterReward.csv", "2,10\n-1,10\n1,20\n2,30\n"},
                                {"ChapterReward_Hard.csv", "7,10\n"}});
  EXPECT_THAT(column(tables.all<DataArbeit>(), &DataArbeit::name), ElementsAre("e", "a", "d", "b"));
  EXPECT_THAT(column(tables.GetMultData<DataArbeit>(3), &DataArbeit::name), ElementsAre("a", "d"));
  EXPECT_EQ(tables.GetMultFirstData<DataArbeit>(3)->name, "a");
  EXPECT_EQ(tables.probeLevel<DataArbeit>(3, 2)->name, "d");
  // Level 3 exists only under id 4, so id and level must match in the same row.
  EXPECT_EQ(tables.probeLevel<DataArbeit>(3, 3), nullptr);

  // The leading null shows that this overload appends to the vector and leaves its earlier entries
  // alone.
  std::vector<const DataBase*> appended{nullptr};
  tables.GetMultData(MultiTable::Arbeit, 4, appended);
  EXPECT_THAT(appended, ElementsAre(nullptr, tables.probe<DataArbeit>(4)));

  EXPECT_THAT(column(tables.chapterRewards(false), &DataBase::id), ElementsAre(2, 1, 2));
  EXPECT_THAT(column(tables.chapterRewards(true), &DataBase::id), ElementsAre(7));
}

TEST(TableSet, WhatIsLostInLoadingIsReported) {
  std::ignore = misses();
  // An unreadable id costs only its own row, so 3 still loads, but the blank line ends the table
  // and 4 is lost. In ErrorMessage.csv the id is a name that must resolve to a result code.
  const auto tables = tablesOf({{"ZodiacBuffTable.csv", "1,a\nbad,b\n3,c\n\n4,d\n"},
                                {"ErrorMessage.csv", "e_Network_NotEnoughGold,0,,Poor\ne_Nonsense\n"}});
  EXPECT_THAT(column(tables.all<DataZodiac>(), &DataBase::id), ElementsAre(1, 3));
  EXPECT_EQ(tables.GetNormalData<DataErrorMsg>(ResultCode::NotEnoughGold)->errorText, "Poor");
  // The order of the reports shows that ErrorMessage.csv is loaded before ZodiacBuffTable.csv.
  EXPECT_THAT(misses(), ElementsAre(HasSubstr("e_Nonsense"), HasSubstr("token:bad"), HasSubstr("ends early")));
}

TEST(TableSet, AMissingRowIsReportedUnlessProbed) {
  const TableSet unloaded;
  std::ignore = misses();
  // probe and GetMultData stay silent about a missing row, while GetNormalData reports it with the
  // name of the table's file.
  EXPECT_EQ(unloaded.probe<DataItem>(9), nullptr);
  EXPECT_THAT(unloaded.GetMultData<DataArbeit>(9), IsEmpty());
  EXPECT_THAT(misses(), IsEmpty());
  EXPECT_EQ(unloaded.GetNormalData<DataItem>(9), nullptr);
  EXPECT_THAT(misses(), ElementsAre(HasSubstr("ItemData.csv")));
}

TEST(TableSet, AKindOutOfRangeNeverReachesItsNeighbour) {
  // Each table holds a row 1, so a bad kind that slipped into one of them would return that row
  // instead of null.
  const auto tables = tablesOf({{"Passive.csv", "1\n"}, {"NpcLevelUpList.csv", "1\n"}, {"ShopUITable.csv", "1\n"}});
  EXPECT_EQ(tables.GetNormalData(MapTable{44}, 1), nullptr);
  EXPECT_EQ(tables.GetMultFirstData(MultiTable{19}, 1), nullptr);
  EXPECT_EQ(tables.GetMultFirstData(MultiTable{-1}, 1), nullptr);
}

TEST(TableSet, HardStagesJoinTheNormalOnesUntilAReload) {
  // A hard row replaces a normal one with the same id, so Roof takes the place of Yard. Hard
  // reward rows have an extra column before the drop rate: 7 is hardRewardValue and 60 is
  // dropRate1.
  auto tables = tablesOf({{"StageSettingInfo.csv", "10001,Gate\n10002,Yard\n"},
                          {"StageSettingInfo_Hard.csv", "10002,Roof\n"},
                          {"StageRewardTable.csv", "10001,0,0,40\n"},
                          {"StageRewardTable_Hard.csv", "20001,0,0,7,60\n"}});
  EXPECT_THAT(column(tables.all<DataStageSettingInfo>(), &DataStageSettingInfo::stageName),
              ElementsAre("Gate", "Roof"));
  EXPECT_THAT(column(tables.all<DataStageReward>(), &DataStageReward::dropRate1), ElementsAre(40, 60));
  EXPECT_EQ(tables.GetNormalData<DataStageReward>(20001)->hardRewardValue, 7);

  // Reloading this table takes rows from the normal file alone, so 20001 is absent although the
  // reader offers it. Unlike tablesOf, readerOf is given the folder and the header here.
  tables.reload(MapTable::StageReward, readerOf({{"jsondata/StageRewardTable.csv", kHeader + "10003\n"},
                                                 {"jsondata/StageRewardTable_Hard.csv", kHeader + "20001\n"}}));
  EXPECT_THAT(column(tables.all<DataStageReward>(), &DataBase::id), ElementsAre(10003));
}

TEST(TableSet, GradeLevelsEndAtTheFirstGap) {
  // A row id is grade * 1000 + level, and its value is the experience needed to reach that level
  // from the one below. Grade 1 needs 10 + 20 + 40 = 70 to reach level 4; level 5 is missing, so
  // 1006 is ignored. Entry 0 is a filler that keeps index and level equal.
  const auto tables = tablesOf({{"LevelUpTable.csv", "1002,10\n1003,20\n1004,40\n1006,1\n2002,5\n4002,9\n"}});
  const sGradeLevelExp& first = tables.gradeLevels(1);
  EXPECT_EQ(first.totalExp, 70);
  EXPECT_THAT(column(first.levels, &sLevelExp::level), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(column(first.levels, &sLevelExp::startExp), ElementsAre(0, 0, 10, 30));
  EXPECT_THAT(column(first.levels, &sLevelExp::endExp), ElementsAre(0, 10, 30, 70));
  // Grades end at a gap too: grade 3 has no rows, so grade 4 counts as empty despite row 4002.
  for (const auto& [grade, maxLevel] : {std::pair{-1, 0}, {0, 0}, {1, 4}, {2, 2}, {3, 0}, {4, 0}}) {
    EXPECT_EQ(tables.GetGradeMaxLevel(grade), maxLevel) << grade;
  }
}

TEST(TableSet, GradesAboveSixGoOnCounting) {
  std::string rows;
  for (int grade = 1; grade <= 8; ++grade) {
    for (int level = 2; level <= 30; ++level) rows += fmt::format("{},1\n", levelRowId(grade, level));
  }
  const auto tables = tablesOf({{"LevelUpTable.csv", rows}});
  EXPECT_EQ(tables.GetHalfOverLevel(6), 0);
  EXPECT_EQ(tables.GetGradeMaxLevel(6), 30);
  // Grades 7 and 8 add 29 level steps each, which makes 58, and the 30 levels of grade 6 bring the
  // maximum to 88.
  EXPECT_EQ(tables.GetHalfOverLevel(8), 58);
  EXPECT_EQ(tables.GetGradeMaxLevel(8), 88);
  EXPECT_EQ(tables.GetGradeMaxLevel(9), 0);
}

TEST(TableSet, ACardFindsTheGradeRowOfItsKind) {
  // Card grade 7 at grade 2 reads row 7002 from the table of its kind. Kind 3 gets row 10101001
  // instead. For a missing row gradeRow still returns one that reads as 0, where probeGradeRow
  // returns null.
  const auto tables =
      tablesOf({{"CharacterGrade.csv", "7002,100\n10101001,300\n"}, {"ItemGradeData.csv", "7002,200\n"}});
  const auto hp = [&](CardKind kind, int grade) {
    return tables.gradeRow(kind, 7, grade).affect.get(AFFECT_TYPE::HpPlus);
  };
  EXPECT_EQ(hp(CardKind::Character, 2), 100);
  EXPECT_EQ(hp(CardKind::Equipment, 2), 200);
  EXPECT_EQ(hp(CardKind{3}, 2), 300);
  EXPECT_EQ(hp(CardKind::Character, 3), 0);
  EXPECT_EQ(tables.probeGradeRow(CardKind::Character, 7, 3), nullptr);
}

TEST(TableSet, ASkillChainStopsAtARepeat) {
  // The last column names the next skill. Skill 3 points back to 2, which is already in the chain,
  // so the walk ends there.
  const auto tables = tablesOf({{"CharacterSkill.csv", "1,,,,,,,,,,,,2\n2,,,,,,,,,,,,3\n3,,,,,,,,,,,,2\n"}});
  EXPECT_THAT(column(tables.skillChain(1), &DataBase::id), ElementsAre(1, 2, 3));
}

TEST(TableSet, AnArenaTierIsFoundByRankAndThenByScore) {
  const auto tables = tablesOf(
      {{"ArenaTierTable.csv", "1,,,,,,1000,1999,-1\n2,,,,,,1500,-1,100\n3,,,,,,2000,-1,10\n4,,,,,,3000,-1,-1\n"}});
  const std::tuple<int, int, uint32_t> cases[] = {
      {2100, 10, 3}, {2100, 11, 2}, {1600, 5, 2}, {1999, 500, 1}, {3000, 500, 4}, {2100, 500, 0}, {999, 1, 0},
  };
  for (const auto& [score, rank, id] : cases) {
    const auto* tier = tables.GetArenaTierData(score, rank);
    EXPECT_EQ(tier ? tier->id : 0, id) << score << " at rank " << rank;
  }
}

TEST(TableSet, GuildMarkPartsNeverOutliveTheirRecords) {
  // The second column is the part. Row 5 names part 3, yet that group stays empty.
  auto tables = tablesOf({{"GuildIconData.csv", "9,1\n4,1\n5,3\n6,-1\n7,2\n"}});
  EXPECT_THAT(tables.guildMarkParts(0), IsEmpty());
  EXPECT_THAT(column(tables.guildMarkParts(1), &DataBase::id), ElementsAre(4, 9));
  EXPECT_THAT(tables.guildMarkParts(3), IsEmpty());

  // The groups must be rebuilt with the table, or they would still refer to the replaced records 4
  // and 9.
  tables.reload(MapTable::GuildIcon, readerOf({{"jsondata/GuildIconData.csv", kHeader + "8,1\n"}}));
  EXPECT_THAT(column(tables.guildMarkParts(1), &DataBase::id), ElementsAre(8));
  tables.Clear();
  EXPECT_THAT(tables.guildMarkParts(1), IsEmpty());
}

}  // namespace
