/*
 * Checks the report popups by filing a detail of known numbers, opening the popup and reading its
 * labels by name. The ReportPopups tests cover the battle report, its replay button and the
 * soldier breakdown, often opening a popup a second time to prove that nothing of the earlier
 * report stays behind. The ReportPopupsWindow tests open the popups in a wide and a narrow window
 * and check that they fit. The viewer's id, the current post and the replay script are shared
 * state outside the fixture, so tests set what they depend on before they open anything.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>

#include "battle/flow/model/battle_replay.h"
#include "data/normal_data_mgr.h"
#include "engine/render/sprite.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/loading_bar.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"
#include "fx/spine_cache.h"
#include "mail/model/game_post_manager.h"
#include "mail/report_fixture.h"
#include "mail/reports/backstreet/game_post_detail_back_street_battle_popup.h"
#include "mail/reports/backstreet/game_post_detail_back_street_recon_popup.h"
#include "mail/reports/battle/game_post_detail_battle_popup.h"
#include "mail/reports/battle/game_post_soldier_cell.h"
#include "mail/reports/battle/game_post_soldier_detail.h"
#include "mail/reports/collect/game_post_detail_collecting_popup.h"
#include "mail/reports/hunt/game_post_detail_boss_popup.h"
#include "mail/reports/hunt/game_post_detail_monster_popup.h"
#include "net/connection/net_user_info.h"
#include "support/engine/screen_fit.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "support/text_size.h"

namespace {

using engine::Text;

TEST_F(ReportPopups, TheFiveOnFiveReportShowsBothSidesFromTheAttackersView) {
  // An ability of five billion does not fit in 32 bits, so a narrowed value anywhere between the
  // detail and the label would show.
  fileReport(ReportKind::SingleBattle, 0, duel(5'000'000'000));
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  EXPECT_TRUE(driver.sees("node"));
  EXPECT_FALSE(driver.sees("node_def"));
  EXPECT_EQ(text("text_name_atk"), "Ann");
  EXPECT_EQ(text("text_name_def"), "Bob");
  EXPECT_EQ(text("text_pos_atk"), "(X:12/Y:34)");
  EXPECT_EQ(text("num_ability_point_atk"), "5,000,000,000") << "all 64 bits";
  // The attacker's point counts its soldiers' 234, the defender's leaves them out.
  EXPECT_EQ(text("num_battle_point_atk"), "Power : 1,234");
  EXPECT_EQ(text("num_battle_point_def"), "Power : 1,000");
  EXPECT_EQ(text("num_soldier_all_left"), "100");
  EXPECT_EQ(text("num_soldier_dead_left"), "35");
  // The detail's pair [55, 7] holds the attacker's experience, then the defender's. Ann attacked,
  // so she is shown 55.
  EXPECT_EQ(text("num_exp_1"), "+55EXP");
  EXPECT_EQ(text("num_gold"), "+1,200");
  EXPECT_EQ(text("num_yellowstone"), "+5,000,000,000");
  EXPECT_FALSE(driver.get("node > node_char_atk").children().empty());
  driver.screenshot("report_battle");
}

TEST_F(ReportPopups, TheDefenderSeesItsOwnCardsAndExperience) {
  userInfo().userId = kBob;
  // The attacker gets two cards and the defender keeps five, so a fifth experience row can only
  // come from the defender's own deck.
  fileReport(ReportKind::SingleBattle, 1, duel(5000, 2));
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  EXPECT_FALSE(driver.sees("node"));
  EXPECT_TRUE(driver.sees("node_def"));
  EXPECT_EQ(text("num_exp_5"), "+7EXP") << "the defender's deck has five cards";
  EXPECT_GT(driver.get<engine::LoadingBar>("exp_progress_1").percent(), 0);
}

TEST_F(ReportPopups, AShortDeckLeavesTheRestOfTheRowsEmpty) {
  // The five-card report goes first to fill every row. Otherwise the rows past the second would be
  // empty anyway and the test would prove nothing.
  fileReport(ReportKind::SingleBattle, 0, duel());
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  fileReport(ReportKind::SingleBattle, 0, duel(5000, 2));
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  EXPECT_EQ(text("num_exp_2"), "+55EXP");
  EXPECT_EQ(text("num_exp_3"), "");
  EXPECT_EQ(driver.get<engine::LoadingBar>("exp_progress_3").percent(), 0);
}

TEST_F(ReportPopups, AMissingOrMismatchedReportShowsEmptyAndDoesNotReplay) {
  int replays = 0;
  // The handler only counts, so a tap on the replay button can be checked without a battle being
  // started from here.
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::GoToBattleReplay, eventHandler([&] { ++replays; }));
  fileReport(ReportKind::SingleBattle, 0, duel());
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  // Proves that the labels were filled, so the empty ones below were really cleared.
  ASSERT_EQ(text("text_name_atk"), "Ann");
  // The first pass files a detail of another kind under the battle popup; the empty string stands
  // for a post that has no detail at all.
  for (const std::string& other :
       {std::string{"[5, [0, [2, 10, 0, 0, 3]], [1, [2, 1, 3, 4], [], []]]"}, std::string{}}) {
    if (other.empty()) {
      // fileReport counts up from 501, so 999 stays unused until a single process has filed 499
      // reports.
      GamePostManager::getInstancePtr()->m_nCurrentPost = 999;  // nothing cached
    } else {
      fileReport(ReportKind::CollectResult, 0, other);
    }
    reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
    for (const std::string_view name : {"text_name_atk", "text_guild_def", "num_battle_point_atk", "num_gold",
                                        "num_exp_1", "num_soldier_all_right"}) {
      EXPECT_EQ(text(name), "") << name;
    }
    EXPECT_TRUE(driver.get("node > node_char_atk").children().empty());
    // Both buttons are still there to be tapped, but without a battle to show they must neither
    // send the replay event nor open the soldier popup.
    driver.tap("button_replay");
    driver.tap("button_soldier_info");
    EXPECT_EQ(replays, 0);
    EXPECT_FALSE(driver.sees("E_UI_POPUP_POST_DETAIL_SOLDIER"));
  }
}

TEST_F(ReportPopups, TheReplayStartsTheReportedBattleEveryTime) {
  int replays = 0;
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::GoToBattleReplay, eventHandler([&] { ++replays; }));
  for (const ReportKind kind : {ReportKind::SingleBattle, ReportKind::CollectBattle}) {
    std::string detail = duel();
    // The text starts with "[1", so index 1 is the detail's leading number, which has to agree
    // with the kind it is filed under.
    if (kind == ReportKind::CollectBattle) detail[1] = '6';
    const PostId id = fileReport(kind, 0, detail);
    // Cleared in each pass, so that the second replay cannot lean on what the first one left set.
    BattleReplay::getInstancePtr()->isFiveOnFive = false;
    reopen<GamePostDetailBattlePopup>(kind == ReportKind::SingleBattle ? PopupId::PostDetailBattle
                                                                       : PopupId::PostDetailCollectBattle);
    driver.tap("button_replay");
    EXPECT_EQ(BattleReplay::getInstancePtr()->replayScript().stage, "stagedata/AddMode/5VS5.json");
    EXPECT_EQ(BattleReplay::getInstancePtr()->replayScript().formation, "5VS5Formation");
    EXPECT_EQ(GamePostManager::getInstancePtr()->m_nCurrentPost, id) << "the replay keeps the current post";
  }
  // One for each kind in the loop, so each tap sent the event exactly once.
  EXPECT_EQ(replays, 2);
}

// The soldier breakdown

std::vector<std::string> shownLines(const GamePostSoldierDetail& popup) {
  std::vector<std::string> lines;
  for (const SoldierCellInfo& line : popup.lines()) {
    // The reader hands out a line's values in the order they were stored, so the types and the
    // order of the reads must match how each kind of line was written.
    auto values = line.reader();
    switch (line.type) {
      case SoldierCellInfo::Type::Title: lines.push_back("title " + values.read<std::string>()); break;
      case SoldierCellInfo::Type::Attribute: {
        // Only the last value is read inside the format call. C++ leaves the order in which
        // arguments are evaluated open, so two reads in one call could swap their values.
        const auto rock = values.read<int32_t>();
        const auto scissors = values.read<int32_t>();
        lines.push_back(fmt::format("counts {} {} {}", rock, scissors, values.read<int32_t>()));
        break;
      }
      case SoldierCellInfo::Type::Player: {
        const auto name = values.read<std::string>();
        lines.push_back(fmt::format("player {} {}", name, values.read<bool>() ? "own" : "other"));
        break;
      }
      case SoldierCellInfo::Type::Soldier: {
        const auto id = values.read<int32_t>();
        const auto count = values.read<int32_t>();
        lines.push_back(fmt::format("soldier {} {} {}", id, count, values.read<int32_t>()));
        break;
      }
    }
  }
  return lines;
}

TEST_F(ReportPopups, TheSoldierButtonBreaksDownTheAttackersSoldiersAfterTheViewersDefence) {
  userInfo().userId = kBob;
  // Ann's 1001 and 3002 soldiers carry the types 0 and 2, which puts 60 in the first count, 0 in
  // the second and 40 in the third.
  fileReport(ReportKind::SingleBattle, 1, duel(5000, 5, kNoSoldiers));
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  driver.tap("button_soldier_info");
  // The tap has already opened the popup; this call is how the test gets hold of it.
  auto& breakdown = driver.open<GamePostSoldierDetail>(PopupId::PostDetailSoldier);
  // The attacking section carries the ally title whoever looks; the defender brought none and has no section.
  EXPECT_EQ(shownLines(breakdown), (std::vector<std::string>{"title Our soldiers", "counts 60 0 40", "player Ann other",
                                                             "soldier 1001 60 30", "soldier 3002 40 5"}));
  driver.step(3);
  driver.screenshot("report_soldiers");
}

TEST_F(ReportPopups, AMusterBreakdownListsEachPlayersOwnSoldiers) {
  // Ann leads, Cy supports; both bring soldier 1001, and the losses name their owners.
  const std::string side =
      R"([[100, "Ann", "", 1, 1, 10101, 5000, []], [[300, "Cy", []]], [[[], []], [[], []], [[], []]],
      [], [], [[[1001, 0, 10, 10, 100], [1001, 0, 20, 20, 300], [3002, 2, 5, 5, 300]], [[1001, 4, 100], [1001, 9, 300]]]])";
  const std::string empty = R"([[203, "Bob", "", 1, 1, 10101, 5000, []], [], [[[], []], [[], []], [[], []]], [], [],
      [[], []]])";
  fileReport(ReportKind::GatheringBattle, 0, fmt::format("[2, [0, [0, 0, 0, 0], [0, 0]], [{}, {}]]", side, empty));
  auto& breakdown = driver.open<GamePostSoldierDetail>(PopupId::PostDetailSoldier);
  // The counts 2 0 1 match the number of soldier rows of each type, not the 30 and 5 soldiers in
  // them. Cy is marked as own too, since he fights on the viewer's side.
  EXPECT_EQ(shownLines(breakdown),
            (std::vector<std::string>{"title Our soldiers", "counts 2 0 1", "player Ann own", "soldier 1001 10 4",
                                      "player Cy own", "soldier 1001 20 9", "soldier 3002 5 0"}));
}

TEST_F(ReportPopups, ASoldierWithoutItsRowShowsNoIconOrNameOfTheCellBefore) {
  auto& cell = driver.open<GamePostSoldierCell>();
  // A known soldier fills the cell first, because cells are reused and its name and icon are what
  // could linger.
  cell.SetSoldierCell(SoldierCellInfo::soldier(1001, 60, 30));
  ASSERT_NE(text("text_soldier_name"), "");
  ASSERT_FALSE(driver.get("node_icon_attribute").children().empty());
  cell.SetSoldierCell(SoldierCellInfo::soldier(424242, 7, 2));
  EXPECT_EQ(text("text_soldier_name"), "");
  EXPECT_TRUE(driver.get("node_icon_attribute").children().empty());
  // The numbers come from the line itself, not from the soldier's row in the tables, so they are
  // shown even for an unknown id.
  EXPECT_EQ(text("num_soldier_all"), "7");
  EXPECT_EQ(text("num_soldier_dead"), "2");
  cell.SetSoldierCell(SoldierCellInfo::player("Ann", true));
  const engine::Color colour = driver.get<Text>("text_player_name").style().color;
  EXPECT_EQ(std::tie(colour.r, colour.g, colour.b), std::tuple(30, 144, 255));
}

}  // namespace

namespace {

// Not derived from ReportPopups, because the driver must be built with the window size that is the
// test's parameter. That fixture's SetUp does not run here either, so the battle test sets the
// viewer itself.
class ReportPopupsWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(ReportPopupsWindow, TheBattleReportAndItsSoldiersFitIt) {
  LobbyDriver driver{GetParam()};
  userInfo().userId = kAnn;
  fileReport(ReportKind::SingleBattle, 0, duel());
  auto& report = driver.open<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  driver.step(3);
  EXPECT_TRUE(driver.sees("button_replay"));
  expectFits(driver, report, Placement::Centred, "report_battle");
  driver.tap("button_soldier_info");
  driver.step(3);
  expectFits(driver, driver.open<GamePostSoldierDetail>(PopupId::PostDetailSoldier), Placement::Centred,
             "report_battle_soldiers");
}

TEST_P(ReportPopupsWindow, TheHuntFieldAndBackStreetReportsFitIt) {
  LobbyDriver driver{GetParam()};
  struct Case {
    PopupId popup;
    ReportKind kind;
    std::string detail;
  };
  // Built after the driver, since raid() reads the game tables as soon as it is called.
  const std::vector<Case> cases{
      {PopupId::PostDetailRaid, ReportKind::Raid, raid(200002, 2550, 4)},
      {PopupId::PostDetailCollect, ReportKind::CollectResult, collect(2, 12345, 5)},
      {PopupId::PostDetailBackStreetBattle, ReportKind::BackStreetBattle,
       backStreetBattle(12, "[[2, [201, 3000]], [4, [202, 400]]]")},
      {PopupId::PostDetailBackStreetRecon, ReportKind::BackStreetRecon,
       backStreetRecon(3, "[[10101, 100]]", "[[2, 201]]")},
  };
  for (const Case& each : cases) {
    fileReport(each.kind, 0, each.detail);
    auto& popup = driver.open<CGameUI>(each.popup);
    driver.step(3);
    EXPECT_TRUE(driver.sees("button_delete")) << toInt(each.popup);
    expectFits(driver, popup, Placement::Centred, fmt::format("report_{}", toInt(each.popup)));
    // Hidden before the next pass, so that the button_delete seen there belongs to the next popup
    // and not to this one.
    popup.setVisible(false);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, ReportPopupsWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

}  // namespace
