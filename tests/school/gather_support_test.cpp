/*
 * Exercises the windows around a rally: the support popup, the detail with its members, and the
 * station that lists rallies by tab. The fixture puts one attack muster into the shared
 * GlobalGameEventMgr, and the windows look it up by kind and id. Much of the checking concerns
 * reuse: a window that showed one muster or fort is given another, or loses its muster, and must
 * keep nothing of the old one.
 */
#include <gtest/gtest.h>

#include "cards/decks/game_deck_popup.h"
#include "data/records/world.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "player/jobs/global_game_event_mgr.h"
#include "player/jobs/world_jobs.h"
#include "school/services/muster/game_gather_support.h"
#include "school/services/muster/game_join_gather.h"
#include "school/services/muster/game_station_gather.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "world/popups/commands/game_world_soldier_ready.h"

namespace {

constexpr MusterId kMuster = 77;

class GatherSupport : public testing::Test {
 protected:
  // The members are initialised before this body runs, so the popup is already open when the
  // muster is added. It shows nothing of the muster until a test calls InitMusterData.
  GatherSupport() {
    // The row starts with the id, 77, and the count, 12. Lead, user 5, leads it, with positions
    // (20, 30) and (40, 50). The list at the end holds its two members, user 5 and user 8.
    GlobalGameEventMgr::getInstancePtr()->UpdateWorldMusterEvent(
        JobKind::AttackMuster, json(R"([77, 12, 1, "Lead", 5, "Owls", 9, 10101, 20, 30, 4, 40, 50, 600, 300,
                   [[5, 10101, "Lead", "Owls", 9, 12, 20, 30, 600, 300, [[1, 10101, 3, 2]], [[3001, 10]]],
                    [8, 10102, "Mia", "Owls", 9, 12, 20, 30, 600, 200, [], []]]])"),
        true);
  }
  // The manager outlives the fixture, so the muster has to be taken out again or later tests would
  // find it.
  ~GatherSupport() override { GlobalGameEventMgr::getInstancePtr()->RemoveWorldMusterEvent(kMuster); }

  std::string text(std::string_view name) { return driver.text(popup.get(name)); }

  LobbyDriver driver;
  GameGatherSupport& popup = driver.open<GameGatherSupport>(PopupId::SupportGather);
};

TEST_F(GatherSupport, AMusterShowsItsCountAndPositions) {
  popup.InitMusterData(toInt(JobKind::AttackMuster), kMuster);
  driver.step(2);
  EXPECT_TRUE(popup.isVisible());
  EXPECT_EQ(text("num_now"), "12");
  EXPECT_EQ(text("num_max"), "30");
  EXPECT_EQ(text("num_x_pos"), "20");
  EXPECT_EQ(text("num_enermy_y_pos"), "50");
  EXPECT_EQ(text("text_title"), "Support Rally");
  driver.screenshot("support_muster");

  // An id that no muster has hides the popup instead of leaving the previous muster on show.
  popup.InitMusterData(toInt(JobKind::AttackMuster), kMuster + 1);
  EXPECT_FALSE(popup.isVisible());
}

TEST_F(GatherSupport, AFortShowsNoFigureOfAnEarlierMuster) {
  popup.InitMusterData(toInt(JobKind::AttackMuster), kMuster);
  DataOccupation fort;
  fort.occupationName = "North Fort";
  fort.bossPicture = "worldmap_icon_alley";
  // The popup is switched from the muster to a fort without being reopened, so each figure that a
  // fort doesn't have must be blanked by this call.
  popup.InitFortSupportData(eDeckSettingType::OccupationSupport3, 3, &fort);
  driver.step(2);
  EXPECT_EQ(text("num_now"), "");
  // The muster's countdown does not write its time back.
  driver.run(std::chrono::seconds(2));
  EXPECT_EQ(text("num_time"), "");
  EXPECT_EQ(text("num_x_pos"), "");
  EXPECT_EQ(text("text_enermy_name"), "North Fort");
  EXPECT_TRUE(popup.soldiers()->isVisible());
  // It is no rally: the window says that it garrisons the fort, and shows no rally point, count or countdown.
  EXPECT_EQ(text("text_title"), "Garrison");
  EXPECT_FALSE(popup.get("node_target_pos")->isVisible());
  EXPECT_FALSE(popup.get("node_muster_info")->isVisible());
  driver.screenshot("support_fort");

  // Going back to a muster must undo what the fort changed: the title and the hidden muster block.
  popup.InitMusterData(toInt(JobKind::AttackMuster), kMuster);
  EXPECT_EQ(text("text_title"), "Support Rally");
  EXPECT_TRUE(popup.get("node_muster_info")->isVisible());
}

TEST_F(GatherSupport, TheFortsDeckButtonKeepsThePopupsOwnDeck) {
  DataOccupation fort;
  fort.bossPicture = "worldmap_icon_alley";
  popup.InitFortSupportData(eDeckSettingType::OccupationSupport3, 3, &fort);
  // Stands in for the player's pick. The popup takes the three slots over as its own deck, with
  // card 42 in the last.
  LayerEventMgr::DirectEvent(EventId::SupportDeckPicked, std::vector<CardId>{0, 0, 42});
  const std::vector<CardId> before = popup.deck();
  ASSERT_EQ(before.size(), 3U);
  popup.onDeck();
  driver.step(5);
  auto* deck = dynamic_cast<GameDeckPopup*>(driver.lobby().FindPopupUI(PopupId::Deck));
  ASSERT_NE(deck, nullptr);
  // The deck window opens with three empty slots instead of the popup's pick, and opening it must
  // not write those zeros back into the popup's deck.
  EXPECT_EQ(deck->getSlotList(), std::vector<CardId>(3, 0));
  EXPECT_EQ(popup.deck(), before);
}

// Opened without a muster, the detail once read "/" and offered to call off a rally of id 0.
TEST_F(GatherSupport, TheDetailWithoutAMusterHasNobodyJoinedAndNothingToJoinOrCallOff) {
  auto& detail = driver.open<GameJoinGather>(PopupId::JoinGather);
  driver.step(2);
  EXPECT_EQ(detail.musterId(), 0U);
  EXPECT_EQ(driver.text(detail.get("num_now")), "0");
  // The maximum reads 30 with or without a muster, so it doesn't come from the muster's row.
  EXPECT_EQ(driver.text(detail.get("num_max")), "30");
  EXPECT_EQ(driver.text(detail.get("num_type_1")), "0");
  EXPECT_FALSE(detail.get("button_support")->isVisible());
  EXPECT_FALSE(detail.get("button_gethering_cancel")->isVisible());
  EXPECT_FALSE(detail.get("loading_bar_red")->isVisible());
}

TEST_F(GatherSupport, TheLeaderCancelsTheDetailOfTheirOwnMusterAndItClosesWhenGone) {
  // User 5 leads the fixture's muster. The detail picks its buttons by this id: the leader may
  // cancel, but may not join their own rally.
  userInfo().userId = 5;
  auto& detail = driver.open<GameJoinGather>(PopupId::JoinGather);
  detail.UpdateMusterData(toInt(JobKind::AttackMuster), kMuster);
  driver.step(5);
  EXPECT_FALSE(detail.get("button_support")->isVisible());
  EXPECT_TRUE(detail.get("button_gethering_cancel")->isVisible());
  // The muster's list has two entries, but the leader's own is left out of the members, so only
  // Mia remains.
  ASSERT_EQ(detail.members().size(), 1U);
  EXPECT_EQ(detail.members()[0].name, "Mia");
  EXPECT_TRUE(driver.seesText("Mia"));
  driver.screenshot("muster_detail_own");

  userInfo().userId = 8;  // a member who has joined already
  detail.UpdateMusterData(toInt(JobKind::AttackMuster), kMuster);
  EXPECT_FALSE(detail.get("button_support")->isVisible());
  EXPECT_FALSE(detail.get("button_gethering_cancel")->isVisible());

  GlobalGameEventMgr::getInstancePtr()->RemoveWorldMusterEvent(kMuster);
  // Looks the muster up again by the id that the detail kept. When it is gone, the window hides
  // and resets that id to 0, so no later press can act on a rally that no longer exists.
  detail.ReUpdateMusterData();
  EXPECT_FALSE(detail.isVisible());
  EXPECT_EQ(detail.musterId(), 0U);
}

TEST_F(GatherSupport, TheStationListsAttacksFirstAndATabSwitchesOnlyWhenTheTouchEndsOnIt) {
  // Closes the support popup that the fixture opened; this test works with the station and the
  // detail instead.
  driver.back();
  driver.step(5);
  auto& station = driver.open<GameStationGather>(PopupId::SchoolStation);
  driver.step(5);
  EXPECT_EQ(station.tab(), GameStationGather::kAttackTab);
  EXPECT_FALSE(station.get("text_notice")->isVisible());
  EXPECT_TRUE(driver.seesText("Lead"));
  driver.screenshot("station_attacks");

  // A touch that slides off the defence tab leaves the attack tab marked and listed.
  engine::Node* defence = station.get("button_def");
  const engine::Vec2 start = station.LayerPos(defence);
  driver.drag(start, start + engine::Vec2{0, -300});
  driver.step(2);
  EXPECT_EQ(station.tab(), GameStationGather::kAttackTab);
  driver.tap("button_def");
  driver.step(2);
  EXPECT_EQ(station.tab(), GameStationGather::kDefenceTab);
  // The only muster is an attack, so the defence tab must not list it.
  EXPECT_FALSE(driver.seesText("Lead"));

  // A change of the lists goes back to the attack tab while attacks exist.
  LayerEventMgr::DirectEvent(EventId::MustersChanged);
  driver.step(2);
  EXPECT_EQ(station.tab(), GameStationGather::kAttackTab);

  driver.tap("bg_gethering");
  driver.step(10);
  CGameUI* detail = driver.lobby().FindPopupUI(PopupId::JoinGather);
  // The lookup can return null, and the detail may exist but be hidden, so both are checked.
  ASSERT_TRUE(detail && detail->isVisible());
  driver.screenshot("station_detail");
}

}  // namespace
