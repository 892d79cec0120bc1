/*
 * Drives the level-up popup with the events that its food list and material slots send, then reads
 * back the chosen units, the offered food and the texts on the screen. A test stocks food, opens
 * the popup for a card, and adds or takes back units one event at a time. A step follows each
 * event so that the popup has caught up before anything is checked. The last test also watches the
 * network manager, to see that a refused level-up sends no command.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/records/supplies.h"
#include "events/layer_event_mgr.h"
#include "management/levelup/game_management_level_up.h"
#include "management/levelup/model/level_up_preview.h"
#include "management_table.h"
#include "net/connection/network_mgr.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"

namespace {

class LevelUpPopup : public ManagementTable {
 protected:
  // The card is handed over after the popup opens, and the step lets the texts follow before the
  // caller reads them.
  GameManagementLevelUp& open(GameItem& fed) {
    auto& popup = ui.open<GameManagementLevelUp>(PopupId::ManagementLevelUp);
    popup.setCardInfo(&fed);
    ui.step();
    return popup;
  }

  // One event adds one unit, so several units need as many events.
  void add(DataId food, int times = 1) {
    while (times-- > 0) {
      LayerEventMgr::RunLayerEvent(EventId::LevelUpFoodAdded, static_cast<unsigned>(food));
      ui.step();
    }
  }

  // The event carries two numbers, and the slot is the second. It counts from 0 in the order in
  // which the units were chosen.
  void takeBack(int slot) {
    LayerEventMgr::RunLayerEvent(EventId::MaterialSlotTapped, 0U, slot);
    ui.step();
  }

  static std::vector<DataId> idsOf(const std::vector<const DataConsumeItem*>& units) {
    std::vector<DataId> ids;
    ids.reserve(units.size());
    for (const DataConsumeItem* unit : units) ids.push_back(static_cast<DataId>(unit->id));
    return ids;
  }

  static std::vector<DataId> offeredIds(const GameManagementLevelUp& popup) {
    std::vector<DataId> ids;
    for (const CConsumeItem* food : popup.offered()) ids.push_back(static_cast<DataId>(food->data->id));
    return ids;
  }
};

TEST_F(LevelUpPopup, FoodPreviewsTheLevelTheExperienceAndTheGold) {
  // Grade 5 takes 1500 experience a level, up to level 25, and 200 gold for each unit.
  GameItem& fed = card(kJun, 5);
  // The experience the card already has. The preview starts from it, so it shows in the total but
  // not in the increase.
  fed.m_nCount = 30;
  holdFood(kRiceBall, 3);
  holdFood(kLunchBox, 2);
  auto& popup = open(fed);
  EXPECT_EQ(textOf("num_gold"), "0");
  EXPECT_EQ(textOf("num_increase_exp"), "0");
  EXPECT_EQ(textOf("num_now_status_1"), textOf("num_next_status_1"));

  // Two lunch boxes and a rice ball bring 1300, which with the first 30 stays under 1500. Three
  // units at 200 gold make the 600 below.
  add(kLunchBox, 2);
  add(kRiceBall);
  EXPECT_EQ(popup.currentExp(), 30 + 1300);
  EXPECT_EQ(textOf("num_exp_state"), "1330/1500");
  EXPECT_EQ(textOf("num_level_next"), "Lv2");
  EXPECT_EQ(textOf("num_increase_exp"), "+1300");
  EXPECT_EQ(textOf("num_gold"), "600");
  // Every lunch box is chosen, so it leaves the list until one comes back.
  EXPECT_EQ(offeredIds(popup), (std::vector<DataId>{kRiceBall}));
  // Slot 0 holds the first of the two lunch boxes, so the second one moves up and the rice ball
  // follows it.
  takeBack(0);
  EXPECT_EQ(idsOf(popup.units()), (std::vector<DataId>{kLunchBox, kRiceBall}));
  EXPECT_EQ(offeredIds(popup), (std::vector<DataId>{kRiceBall, kLunchBox}));
  ui.run(std::chrono::seconds(1));
  ui.screenshot("management_levelup");
}

TEST_F(LevelUpPopup, TakingAUnitBackClosesTheGapAndAStrayEventIsIgnored) {
  holdFood(kRiceBall, 10);
  holdFood(kLunchBox, 10);
  auto& popup = open(card(kJun, 5));
  for (const DataId food : {kRiceBall, kLunchBox, kRiceBall, kLunchBox, kLunchBox}) add(food);
  // Slot 2 is the second rice ball, and the two lunch boxes behind it each move one place forward.
  takeBack(2);
  EXPECT_EQ(idsOf(popup.units()), (std::vector<DataId>{kRiceBall, kLunchBox, kLunchBox, kLunchBox}));
  // A card widget's own event carries one number only; a slot past the units is no unit.
  LayerEventMgr::RunLayerEvent(EventId::MaterialSlotTapped, 1234U);
  ui.step();
  takeBack(7);
  EXPECT_EQ(popup.units().size(), 4U);
}

TEST_F(LevelUpPopup, TheAutomaticChoiceTakesTheWeakestFoodAndStopsAtTenOrTheTop) {
  holdFood(kCurry, 20);
  holdFood(kRiceBall, 4);
  holdFood(kLunchBox, 20);
  auto& popup = open(card(kJun, 5));
  add(kCurry);
  // The curry chosen by hand stays first and uses one of the ten places. The four rice balls go
  // next, being the weakest, and five lunch boxes fill the rest.
  popup.SetAuto();
  ui.step();
  EXPECT_EQ(idsOf(popup.units()), (std::vector<DataId>{kCurry, kRiceBall, kRiceBall, kRiceBall, kRiceBall, kLunchBox,
                                                       kLunchBox, kLunchBox, kLunchBox, kLunchBox}));
  // An eleventh unit is ignored, though plenty of curry is left.
  add(kCurry);
  EXPECT_EQ(popup.units().size(), 10U);

  popup.onClear();
  ui.step();
  EXPECT_TRUE(popup.units().empty());
  EXPECT_EQ(popup.currentExp(), popup.baseExp());

  // Grade 1 tops out at level 5, 400 experience on: one curry passes it, and then no food is taken.
  auto& low = open(card(kMina, 1));
  add(kCurry);
  EXPECT_EQ(textOf("num_exp_state"), "100/100");
  EXPECT_EQ(textOf("num_increase_exp"), "+400");
  add(kRiceBall);
  low.SetAuto();
  ui.step();
  EXPECT_EQ(low.units().size(), 1U);
}

TEST_F(LevelUpPopup, ACardWhoseGradeHasNoRowTakesNoFoodAndSendsNothing) {
  holdFood(kRiceBall, 5);
  GameItem& odd = card(kJun, 5);
  // No growth row exists for grade 9, so there is no level to preview and the experience text
  // stays empty.
  odd.SetGrade(9);
  auto& popup = open(odd);
  add(kRiceBall);
  popup.SetAuto();
  ui.step();
  EXPECT_TRUE(popup.units().empty());
  EXPECT_EQ(textOf("num_exp_state"), "");
  // The network must be idle beforehand, or the check after SetLevelUp would prove nothing.
  ASSERT_TRUE(NNetworkMgr::getInstancePtr()->isIdle());
  popup.SetLevelUp();
  EXPECT_TRUE(NNetworkMgr::getInstancePtr()->isIdle()) << "a command went out";
  ui.step();
  EXPECT_TRUE(ui.lobby().IsOpenMsgPopup(MessageId::NoMaterialSelected));
}

}  // namespace
