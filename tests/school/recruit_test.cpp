#include <gtest/gtest.h>

#include "data/records/school.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/connection/network_mgr.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "registry/command_id.h"
#include "school/services/recruit/game_soldier_quellarinast.h"
#include "support/lobby_driver.h"
#include "world/map/model/world_affect_manager.h"

namespace {

class Recruiting : public testing::Test {
 protected:
  Recruiting() {
    NNetworkWorld::getInstancePtr()->Init();
    LayerEventMgr::AddLayerEventFun(nullptr, EventId::ErrorMessage,
                                    eventHandler([this](ResultCode code) { errors.push_back(code); }));
    bonuses().set(WorldAffectType::SoldierRecruitNumMaxPlus, 500);
    bonuses().set(WorldAffectType::SoldierRecruitNumPlus, 50);
    ItemManager::getInstancePtr()->SetCash(eCashType::BlueStone, 1000);
  }
  ~Recruiting() override {
    for (const WorldAffectType kind : {WorldAffectType::SoldierRecruitNumMaxPlus,
                                       WorldAffectType::SoldierRecruitNumPlus, WorldAffectType::SoldierRockThirdTier})
      bonuses().set(kind, 0);
    NNetworkWorld::getInstancePtr()->Init();
  }

  static WorldAffect& bonuses() { return const_cast<WorldAffect&>(WorldAffectManager::getInstancePtr()->total()); }
  static void hold(int tier, int kind, int count) {
    NNetworkWorld::getInstancePtr()->GetSoldierInfo(tier, kind)->nHold = count;
  }
  GameSoldierQuellarinast& open() {
    auto& screen = driver.open<GameSoldierQuellarinast>(PopupId::SchoolRecruit);
    driver.step(2);
    return screen;
  }

  LobbyDriver driver;
  std::vector<ResultCode> errors;
};

TEST_F(Recruiting, TheCountStaysWithinWhatIsLeftOfTheCapacity) {
  hold(0, 0, 300);
  hold(1, 2, 180);
  GameSoldierQuellarinast& screen = open();
  EXPECT_EQ(screen.maximum(), 20);
  EXPECT_EQ(driver.text(screen.get("num_max_soldier")), "480/500");
  driver.tap("button_minus");
  EXPECT_EQ(screen.count(), 0);
  for (int press = 0; press < 22; ++press) driver.tap("button_plus");
  EXPECT_EQ(screen.count(), 20);
  EXPECT_EQ(driver.get<engine::Slider>("slidebar_recruit").percent(), 100);
  EXPECT_EQ(driver.text(screen.get("num_soldier_1", screen.get("node_tier_1_num"))), "300/300");
  EXPECT_EQ(driver.text(screen.get("num_soldier_3", screen.get("node_tier_2_num"))), "180/180");
}

TEST_F(Recruiting, ALockedTierCanStillBeChosenAndEachShowingStartsOnTheFirstRookie) {
  GameSoldierQuellarinast& screen = open();
  ASSERT_TRUE(screen.selected());
  EXPECT_EQ(screen.selected()->id, 1001);
  engine::Node* veteran = screen.get("button_tier_3_0");
  EXPECT_TRUE(screen.get("node_lock", veteran)->isVisible());
  EXPECT_FALSE(screen.get("node_lock", screen.get("button_tier_1_0"))->isVisible());
  driver.tap(veteran);
  ASSERT_TRUE(screen.selected());
  EXPECT_EQ(screen.selected()->id, 1003);
  EXPECT_EQ(driver.text(screen.get("text_soldier_name")), "Boxing Veteran");

  driver.tap("button_plus");
  driver.tap("button_recruit");
  EXPECT_EQ(errors, std::vector<ResultCode>{ResultCode::NotLearnReSearch}) << "its research is not learned";
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::SoldierRecruitStart));

  bonuses().set(WorldAffectType::SoldierRockThirdTier, 1);
  screen.setVisible(false);
  screen.setVisible(true);
  driver.step(2);
  EXPECT_EQ(screen.selected()->id, 1001);
  EXPECT_EQ(screen.count(), 0);
  EXPECT_FALSE(screen.get("node_lock", veteran)->isVisible());
}

TEST_F(Recruiting, NothingIsSentForNoSoldiersOrTooFewStones) {
  GameSoldierQuellarinast& screen = open();
  driver.tap("button_recruit");
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::SoldierRecruitStart));
  EXPECT_TRUE(errors.empty());

  ItemManager::getInstancePtr()->SetCash(eCashType::BlueStone, 1);
  driver.tap("button_plus");
  EXPECT_EQ(screen.count(), 1);
  driver.tap("button_recruit");
  EXPECT_EQ(errors, std::vector<ResultCode>{ResultCode::NotEnoughStone});
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::SoldierRecruitStart));

  ItemManager::getInstancePtr()->SetCash(eCashType::BlueStone, 1000);
  driver.tap("button_recruit");
  EXPECT_FALSE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::SoldierRecruitStart));
}

TEST_F(Recruiting, TheGemPriceOfARookieCountsTheBlueStonesThatAreMissing) {
  ItemManager& items = *ItemManager::getInstancePtr();
  items.SetCash(eCashType::BlueStone, 0);
  items.SetCash(eCashType::Gold, 1000000);
  GameSoldierQuellarinast& screen = open();
  for (int press = 0; press < 10; ++press) driver.tap("button_plus");
  const DataSolder& rookie = *screen.selected();
  const int seconds = rookie.recruitSeconds * 10;
  const int64_t stones = int64_t{rookie.recruitStone} * 10;
  const int expected = items.AtOnceJam(seconds, int64_t{rookie.recruitGold} * 10, 0, stones, 0);
  EXPECT_GT(expected, items.AtOnceJam(seconds, int64_t{rookie.recruitGold} * 10, 0, 0, 0));
  EXPECT_EQ(driver.text(screen.get("num_gem", screen.get("button_finish"))), std::to_string(expected));
  items.SetCash(eCashType::Gold, 0);
}

}  // namespace
