/*
 * Tests the table of an arena fight's results. Collecting splits the records by side, ranks each
 * side by the sum of its columns and finds the largest value of each column over both sides;
 * sorting by a tab then reorders the same rows. A new collection replaces the former one
 * completely.
 */
#include "arena/battle/arena_statistics.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

sStageStatistics record(bool mine, uint32_t character, float dealt, float taken, float healed) {
  sStageStatistics row;
  row.playerSide = mine;
  row.characterId = character;
  row.columns = {dealt, taken, healed};
  return row;
}

std::vector<uint32_t> characters(const ArenaStatistics::Side& side) {
  std::vector<uint32_t> ids;
  for (const sStageStatistics* row : side) ids.push_back(row->characterId);
  return ids;
}

TEST(ArenaStatistics, BothSidesAreRankedByTheSumWithTheColumnsMaxima) {
  // The columns are dealt, taken and healed. The player's sums are 15, 30 and 30; the enemy's are
  // 50, 65, 2, 0 and 4, which ranks them 22, 21, 25, 23, 24.
  const std::map<InstanceId, sStageStatistics> records = {
      {1, record(true, 11, 10, 5, 0)},  {2, record(true, 12, 30, 0, 0)},  {3, record(true, 13, 20, 10, 0)},
      {4, record(false, 21, 50, 0, 0)}, {5, record(false, 22, 5, 60, 0)}, {6, record(false, 23, 1, 1, 0)},
      {7, record(false, 24, 0, 0, 0)},  {8, record(false, 25, 2, 2, 0)}};
  ArenaStatistics statistics;
  statistics.collect(records);
  // The longer side sets the number of rows, here 5 against 3.
  EXPECT_EQ(statistics.rowCount(), 5);
  // 12 and 13 have equal sums: they keep the order of the attack.
  EXPECT_THAT(characters(statistics.side(true)), ElementsAre(12, 13, 11));
  EXPECT_THAT(characters(statistics.side(false)), ElementsAre(22, 21, 25, 23, 24));
  EXPECT_FLOAT_EQ(statistics.maximum(StatisticsColumn::Dealt), 50);
  EXPECT_FLOAT_EQ(statistics.maximum(StatisticsColumn::Taken), 60);
  EXPECT_FLOAT_EQ(statistics.maximum(StatisticsColumn::Healed), 1) << "no heal gives a maximum of 1";
  EXPECT_EQ(statistics.at(true, 3), nullptr) << "rows 4 and 5 show only the enemy";
  EXPECT_NE(statistics.at(false, 4), nullptr);

  float maximum = 0;
  // This tab ranks by the damage taken, so 13 with 10 comes before 11 with 5 and 12 with 0. The
  // maximum still spans both sides: the 60 belongs to enemy 22.
  EXPECT_EQ(statistics.sortBy(ArenaStatistics::Tab::Defence, &maximum), 5);
  EXPECT_FLOAT_EQ(maximum, 60);
  EXPECT_THAT(characters(statistics.side(true)), ElementsAre(13, 11, 12));
}

TEST(ArenaStatistics, ASideWithoutRecordsTakesTheOthersMaxima) {
  ArenaStatistics statistics;
  statistics.collect({{1, record(false, 21, 40, 8, 3)}});
  EXPECT_THAT(statistics.side(true), IsEmpty());
  EXPECT_FLOAT_EQ(statistics.maximum(StatisticsColumn::Dealt), 40);
  EXPECT_EQ(statistics.rowCount(), 1);

  // Nothing of the former fight remains: the maximum of 40 falls back to 1, the same floor as for
  // a column of zeros.
  statistics.collect({});
  EXPECT_EQ(statistics.rowCount(), 0);
  for (const float maximum : statistics.maxima()) EXPECT_FLOAT_EQ(maximum, 1);
}

}  // namespace
