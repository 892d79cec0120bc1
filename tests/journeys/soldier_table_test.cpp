/*
 * Checks the soldier table's rows, order and battle point total, and the soldier limit with its
 * bonus, against figures worked out by hand.
 */
#include "school/services/game_def_soldier_asset.h"
#include "support/lobby_driver.h"
#include "world/map/model/soldier_rules.h"
#include "world/map/model/world_affect_manager.h"

namespace {

TEST(Soldiers, TheTableListsTheHighestIdFirstAndSumsTheBattlePoints) {
  LobbyDriver driver;
  CGameUI& screen = driver.open<CGameUI>();
  auto* notice = screen.add<engine::Node>();
  auto* place = screen.add<engine::Node>();
  place->setName("listview");
  place->setContentSize({654, 300});
  place->setPosition({-327, -150});
  auto* table = screen.addUI<GameDefSoldierAsset>();
  table->SetDefSoldier(notice, *place);
  table->ReLoadData(true);
  EXPECT_TRUE(notice->isVisible());

  constexpr DataId kUnknown = 2999;
  // 2999 gets no row, leaving three: 3003 with 0, 3002 with 10 and 3001 with 1001. The total is
  // 1001 * 5.4 + 10 * 10.8 = 5405.4 + 108 = 5513.4, and the 50 of the unknown id adds nothing.
  table->LoadSoldierData(std::vector{3001, kUnknown, 3003, 3002}, std::vector{1001, 50, 0, 10});
  table->ReLoadData(true);
  driver.screenshot("soldier_table");
  EXPECT_FALSE(notice->isVisible());
  EXPECT_NEAR(table->totalBattlePoint(), 1001 * 5.4 + 10 * 10.8, 0.01);
  const auto counts = driver.findAll("num_soldier_num");
  ASSERT_EQ(counts.size(), 3);
  EXPECT_EQ(driver.text(counts[0]), "0");
  EXPECT_EQ(driver.text(counts[2]), "1,001");
  EXPECT_TRUE(driver.seesText("5,405"));
}

TEST(Soldiers, TheLimitTakesItsBonusAsAFraction) {
  LobbyDriver driver;
  auto& bonuses = const_cast<WorldAffect&>(WorldAffectManager::getInstancePtr()->total());
  bonuses.set(WorldAffectType::SoldierDefNumPlus, 0.15f);
  // 700 * 1.15 = 805, while the limit of the other type, given no bonus here, stays 700.
  EXPECT_EQ(soldierLimit(7, WorldAffectType::SoldierDefNumPlus), 805);
  EXPECT_EQ(soldierLimit(7, WorldAffectType::SoldierMoveNumPlus), 700);
}

}  // namespace
