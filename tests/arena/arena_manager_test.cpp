#include "arena/model/arena_manager.h"

#include <gtest/gtest.h>

#include "data/normal_data_mgr.h"
#include "support/engine/driver.h"
#include "support/json.h"

namespace {

class ArenaModel : public testing::Test {
 protected:
  Driver driver;
  ArenaManager& arena = *ArenaManager::getInstancePtr();
};

TEST_F(ArenaModel, PointsGiveTheGrade) {
  const std::pair<int, ArenaGrade> cases[] = {
      {2799, ArenaGrade::Beginner}, {2800, ArenaGrade::Expert}, {4599, ArenaGrade::Expert}, {4600, ArenaGrade::Master}};
  for (const auto& [points, grade] : cases) {
    arena.setMyInfo(1, json(fmt::format("[7, {}]", points)));
    EXPECT_EQ(arena.matchGrade(), grade) << points;
  }
  EXPECT_EQ(arena.rankList(1).myRow.rank, 7);
  EXPECT_EQ(arena.rankList(0).myRow.rank, 0);
}

TEST_F(ArenaModel, WhatAFighterWearsAddsUpUntilTheNextMatch) {
  NNormalDataMgr::getInstancePtr()->LoadData();
  constexpr auto kStat = AFFECT_TYPE::HpPlus;
  arena.LoadFriendlyItem(json("[1, 50101, 3, 1, 0, []]"));
  const float plain = arena.FindItemAffect(1)->get(kStat);

  const std::string enchanted = fmt::format("[2, 50101, 3, 1, 2, [[-1, 0, 9], [{}, 0, 5], [99, 0, 5]]]", kStat);
  arena.LoadEnemyItem(json(enchanted));
  arena.LoadEnemyItem(json(enchanted));
  EXPECT_FLOAT_EQ(arena.FindItemAffect(2)->get(kStat), 2 * (plain + 15) * 1.2f);

  arena.LoadEnemyItem(json(fmt::format("[3, 777, 3, 1, 2, [[{}, 0, 5]]]", kStat)));
  EXPECT_EQ(*arena.FindItemAffect(3), DataAffect{}) << "an item without a row gives nothing";
  arena.ArenaMatchingDataInit();
  EXPECT_FALSE(arena.FindItemAffect(1));
}

}  // namespace
