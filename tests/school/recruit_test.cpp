/*
 * Checks the recruiting screen from choosing a soldier to sending the order. The fixture sets
 * capacity, batch size and blue stones in shared managers; tests then open the screen, tap its
 * buttons, and read the count, the costs and the error codes. An order goes out only for a chosen
 * soldier, a count above zero, learned research and enough stones. The last test swaps the soldier
 * table for one with gaps and has to load the original back before it ends.
 */
#include <gtest/gtest.h>

#include "data/data_files.h"
#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "engine/core/diagnostics.h"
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
  // Soldier counts are reset both here and in the destructor, because the managers outlive each
  // test.
  Recruiting() {
    NNetworkWorld::getInstancePtr()->Init();
    LayerEventMgr::AddLayerEventFun(nullptr, EventId::ErrorMessage,
                                    eventHandler([this](ResultCode code) { errors.push_back(code); }));
    // Capacity 500 and a batch of 50 are the limits that the counts in these tests are worked out
    // from.
    bonuses().set(WorldAffectType::SoldierRecruitNumMaxPlus, 500);
    bonuses().set(WorldAffectType::SoldierRecruitNumPlus, 50);
    ItemManager::getInstancePtr()->SetCash(eCashType::BlueStone, 1000);
  }
  ~Recruiting() override {
    // The third tier's unlock is set by a single test but cleared for all, so it cannot leak even
    // if that test stops early at an ASSERT.
    for (const WorldAffectType kind : {WorldAffectType::SoldierRecruitNumMaxPlus,
                                       WorldAffectType::SoldierRecruitNumPlus, WorldAffectType::SoldierRockThirdTier})
      bonuses().set(kind, 0);
    NNetworkWorld::getInstancePtr()->Init();
  }

  // The total is exposed as const; casting that away changes the manager's own object, which is
  // the one the screen reads.
  static WorldAffect& bonuses() { return const_cast<WorldAffect&>(WorldAffectManager::getInstancePtr()->total()); }
  // Tier and kind both count from 0, whereas the tier in widget names counts from 1.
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
  // 300 + 180 = 480 are held, so 20 places are left, and that is less than the batch of 50.
  EXPECT_EQ(screen.maximum(), 20);
  EXPECT_EQ(driver.text(screen.get("num_max_soldier")), "480/500");
  driver.tap("button_minus");
  EXPECT_EQ(screen.count(), 0);
  // Two presses more than the maximum, to show that the count stops at 20.
  for (int press = 0; press < 22; ++press) driver.tap("button_plus");
  EXPECT_EQ(screen.count(), 20);
  // The slider measures against the current maximum, not the batch: 20 of 20 is 100 percent.
  EXPECT_EQ(driver.get<engine::Slider>("slidebar_recruit").percent(), 100);
  EXPECT_EQ(driver.text(screen.get("num_soldier_1", screen.get("node_tier_1_num"))), "300/300");
  EXPECT_EQ(driver.text(screen.get("num_soldier_3", screen.get("node_tier_2_num"))), "180/180");
}

TEST_F(Recruiting, ALockedTierCanStillBeChosenAndEachShowingStartsOnTheFirstRookie) {
  GameSoldierQuellarinast& screen = open();
  ASSERT_TRUE(screen.selected());
  EXPECT_EQ(screen.selected()->id, 1001);
  // In these button names the tier counts from 1 and the kind from 0, so this is the first kind of
  // the third tier.
  engine::Node* veteran = screen.get("button_tier_3_0");
  EXPECT_TRUE(screen.get("node_lock", veteran)->isVisible());
  EXPECT_FALSE(screen.get("node_lock", screen.get("button_tier_1_0"))->isVisible());
  // The lock's notice stands on a plate of its own, over the dimmed costs, and says what is short.
  const engine::Rect plate = screen.get("node_lock", veteran)->children().back()->worldBounds();
  for (const char* name : {"notice_condition", "num_gold_condition", "num_stone_condition", "num_time_condition"}) {
    // The union equals the plate only if the text's box lies wholly inside it.
    EXPECT_EQ(plate.united(screen.get(name, veteran)->worldBounds()), plate) << name;
  }
  EXPECT_TRUE(screen.get("notice_condition", veteran)->isVisible());
  driver.screenshot("recruit_locked_tier");
  driver.tap(veteran);
  ASSERT_TRUE(screen.selected());
  EXPECT_EQ(screen.selected()->id, 1003);
  EXPECT_EQ(driver.text(screen.get("text_soldier_name")), "Boxing Veteran");

  // The count must be above zero first, since an order for no soldiers is dropped without any
  // error and would not reach the research check.
  driver.tap("button_plus");
  driver.tap("button_recruit");
  EXPECT_EQ(errors, std::vector<ResultCode>{ResultCode::NotLearnReSearch}) << "its research is not learned";
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::SoldierRecruitStart));

  bonuses().set(WorldAffectType::SoldierRockThirdTier, 1);
  // Hiding and showing makes the screen draw again with the new bonus. It also has to drop the
  // veteran and the count of 1 chosen above.
  screen.setVisible(false);
  screen.setVisible(true);
  driver.step(2);
  EXPECT_EQ(screen.selected()->id, 1001);
  EXPECT_EQ(screen.count(), 0);
  EXPECT_FALSE(screen.get("node_lock", veteran)->isVisible());
}

TEST_F(Recruiting, NothingIsSentForNoSoldiersOrTooFewStones) {
  GameSoldierQuellarinast& screen = open();
  // The count is still 0, so the tap sends nothing and raises no error either.
  driver.tap("button_recruit");
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::SoldierRecruitStart));
  EXPECT_TRUE(errors.empty());

  // One stone does not cover even a single rookie, so this order is refused with a message.
  ItemManager::getInstancePtr()->SetCash(eCashType::BlueStone, 1);
  driver.tap("button_plus");
  EXPECT_EQ(screen.count(), 1);
  driver.tap("button_recruit");
  EXPECT_EQ(errors, std::vector<ResultCode>{ResultCode::NotEnoughStone});
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::SoldierRecruitStart));

  ItemManager::getInstancePtr()->SetCash(eCashType::BlueStone, 1000);
  driver.tap("button_recruit");
  // With stones restored the same tap goes through: false means the command is now waiting for its
  // reply.
  EXPECT_FALSE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::SoldierRecruitStart));
}

TEST_F(Recruiting, TheGemPriceOfARookieCountsTheBlueStonesThatAreMissing) {
  ItemManager& items = *ItemManager::getInstancePtr();
  items.SetCash(eCashType::BlueStone, 0);
  // Plenty of gold and no stones, so that stones are the only resource the order lacks.
  items.SetCash(eCashType::Gold, 1000000);
  GameSoldierQuellarinast& screen = open();
  for (int press = 0; press < 10; ++press) driver.tap("button_plus");
  const DataSolder& rookie = *screen.selected();
  const int seconds = rookie.recruitSeconds * 10;
  // Widened before the multiplication, so the product is computed in 64 bits.
  const int64_t stones = int64_t{rookie.recruitStone} * 10;
  const int expected = items.AtOnceJam(seconds, int64_t{rookie.recruitGold} * 10, 0, stones, 0);
  // Guards the test itself: the same order without its stones must be cheaper, or the label could
  // match while ignoring them.
  EXPECT_GT(expected, items.AtOnceJam(seconds, int64_t{rookie.recruitGold} * 10, 0, 0, 0));
  EXPECT_EQ(driver.text(screen.get("num_gem", screen.get("button_finish"))), std::to_string(expected));
  items.SetCash(eCashType::Gold, 0);
}

// The starter table cannot hold these rows: a rookie that is missing, one whose figure has no character, and rows
// outside the nine places.
TEST_F(Recruiting, RowsOutsideTheNinePlacesAreSkippedAndAnEmptyPlaceSelectsNoSoldier) {
  // Kept whole so that the table can be put back at the end; value() throws if the file cannot be
  // read.
  const std::string original = readDataFile("jsondata/SoldierListTable.csv").value();
  // Keeps everything up to and including the line break before the first soldier, which leaves the
  // head of the table without its rows.
  std::string rows = original.substr(0, original.find("\n1001,") + 1);
  // The first row has a fourth tier, the second names a figure without a character, and the third
  // has kind 3 where only 0 to 2 have places.
  rows +=
      "1004,Boxing Master,41001,face_boxer1,0,4,48,16,16,80,16,,,,15,-1,0.1,0.5,0.5\n"
      "2001,Kendo Rookie,99999,face_fencer1,1,1,9,6,3,10,2,,,,2,-1,0.1,0.5,0.5\n"
      "4001,Chess Rookie,41001,face_boxer1,3,1,9,5,4,10,2,,,,2,-1,0.1,0.5,0.5\n";
  NNormalDataMgr::getInstancePtr()->reload(MapTable::Soldier, [&](std::string_view) { return rows; });
  NNetworkWorld::getInstancePtr()->Init();
  {
    GameSoldierQuellarinast& screen = open();
    EXPECT_FALSE(screen.selected()) << "the first place has no rookie";
    EXPECT_EQ(driver.text(screen.get("text_name", screen.get("button_tier_1_0"))), "");
    EXPECT_EQ(driver.text(screen.get("text_soldier_name")), "");
    // Were places counted straight through, three to a tier, kind 3 of tier 1 would land on the
    // first place of tier 2, so that one is checked.
    EXPECT_EQ(driver.text(screen.get("text_name", screen.get("button_tier_2_0"))), "") << "a fourth kind is skipped";
    // With no soldier selected, none of these buttons may act or touch a missing row.
    driver.tap("button_plus");
    driver.tap("button_recruit");
    driver.tap("button_finish");
    driver.step(2);
    EXPECT_TRUE(NNetworkMgr::getInstancePtr()->IsAlready(CommandId::SoldierRecruitStart)) << "nothing is sent";
    EXPECT_TRUE(errors.empty());

    driver.tap("button_tier_1_1");
    driver.step(2);
    ASSERT_TRUE(screen.selected());
    EXPECT_EQ(screen.selected()->id, 2001);
    EXPECT_TRUE(screen.get("node_soldier_spine")->children().empty()) << "a figure without a character is absent";
    (void)engine::diagnostics::take();
    // Gives the kendo rookie visible costs first; otherwise finding the fields empty afterwards
    // would show nothing.
    for (int press = 0; press < 3; ++press) driver.tap("button_plus");
    EXPECT_NE(driver.text(screen.get("num_gold")), "");
    driver.tap("button_tier_1_0");
    EXPECT_FALSE(screen.selected()) << "no row of another place has taken the empty one";
    engine::Node* idle = screen.get("node_idle");
    for (engine::Node* figure : {screen.get("num_gold"), screen.get("num_stone"), screen.get("num_time", idle),
                                 screen.get("num_gem", screen.get("button_finish", idle))}) {
      EXPECT_EQ(driver.text(figure), "") << figure->name() << ": the kendo rookie's costs are gone";
    }
    EXPECT_TRUE(screen.get("node_stone_icon")->children().empty());
    // The screen is hidden before the table is replaced, while the rows it was drawn from are
    // still loaded.
    screen.setVisible(false);
  }
  // The table is shared by the process, so later tests depend on the original rows being back.
  NNormalDataMgr::getInstancePtr()->reload(MapTable::Soldier, [&](std::string_view) { return std::string{original}; });
}

}  // namespace
