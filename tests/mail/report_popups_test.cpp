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
#include "mail/reports/backstreet/game_post_detail_back_street_battle_popup.h"
#include "mail/reports/backstreet/game_post_detail_back_street_recon_popup.h"
#include "mail/reports/battle/game_post_detail_battle_popup.h"
#include "mail/reports/battle/game_post_soldier_cell.h"
#include "mail/reports/battle/game_post_soldier_detail.h"
#include "mail/reports/collect/game_post_detail_collecting_popup.h"
#include "mail/reports/hunt/game_post_detail_boss_popup.h"
#include "mail/reports/hunt/game_post_detail_monster_popup.h"
#include "net/connection/net_user_info.h"
#include "support/json.h"
#include "support/lobby_driver.h"
#include "support/text_size.h"

namespace {

using engine::Text;

constexpr UserId kAnn = 100;
constexpr UserId kBob = 203;

/// Files a report with its detail and makes it the current post.
PostId fileReport(ReportKind kind, int viewerRole, const std::string& detail) {
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  static PostId last = 500;
  const PostId id = ++last;
  mail.m_nCurrentPost = id;
  mail.LoadPost(json(
      fmt::format(R"([{}, 1, {}, [0, {}, 0, "Bob"], "2025-06-04 12:00", 1])", id, static_cast<int>(kind), viewerRole)));
  mail.m_bReplay = true;
  mail.LoadDetailPost(id, json(detail));
  mail.m_bReplay = false;
  return id;
}

/// [user, name, guild, x, y, face, ability, battle point, deck, injured, [], [], soldiers].
std::string duelSide(UserId user, std::string_view name, int64_t ability, int cards, std::string_view soldiers) {
  std::string deck;
  for (int i = 0; i < cards; ++i) {
    deck += fmt::format("{}[{}, 10101, {}, 3, {}, 40, 0, 1, 100]", i ? ", " : "", user * 10 + i, i % 3, 10 + i);
  }
  return fmt::format(R"([{}, "{}", "Blue Ties", 12, 34, 10101, {}, 1000, [{}], [{}], [], [], {}])", user, name, ability,
                     deck, user * 10 + 1, soldiers);
}

constexpr std::string_view kSoldiers = "[[[1001, 0, 60, 200], [3002, 2, 40, 34]], [0, [[1001, 30], [3002, 5]]]]";
constexpr std::string_view kNoSoldiers = "[[], [0, []]]";

std::string duel(int64_t ability = 5000, int attackerCards = 5, std::string_view defenderSoldiers = kSoldiers) {
  return fmt::format("[1, [0, [1200, 0, 34, 5000000000], [55, 7]], [{}, {}]]",
                     duelSide(kAnn, "Ann", ability, attackerCards, kSoldiers),
                     duelSide(kBob, "Bob", 777, 5, defenderSoldiers));
}

class ReportPopups : public ::testing::Test {
 protected:
  void SetUp() override { userInfo().userId = kAnn; }

  /// Opens the popup again, as the lobby does for the next report.
  template <class Popup>
  Popup& reopen(PopupId id) {
    auto& popup = driver.open<Popup>(id);
    popup.setVisible(false);
    popup.setVisible(true);
    driver.step();
    return popup;
  }

  std::string text(std::string_view name) { return driver.get<Text>(std::string(name)).text(); }

  LobbyDriver driver;
};

TEST_F(ReportPopups, TheFiveOnFiveReportShowsBothSidesFromTheAttackersView) {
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
  EXPECT_EQ(text("num_exp_1"), "+55EXP");
  EXPECT_EQ(text("num_gold"), "+1,200");
  EXPECT_EQ(text("num_yellowstone"), "+5,000,000,000");
  EXPECT_FALSE(driver.get("node > node_char_atk").children().empty());
  driver.screenshot("report_battle");
}

TEST_F(ReportPopups, TheDefenderSeesItsOwnCardsAndExperience) {
  userInfo().userId = kBob;
  fileReport(ReportKind::SingleBattle, 1, duel(5000, 2));
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  EXPECT_FALSE(driver.sees("node"));
  EXPECT_TRUE(driver.sees("node_def"));
  EXPECT_EQ(text("num_exp_5"), "+7EXP") << "the defender's deck has five cards";
  EXPECT_GT(driver.get<engine::LoadingBar>("exp_progress_1").percent(), 0);
}

TEST_F(ReportPopups, AShortDeckLeavesTheRestOfTheRowsEmpty) {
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
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::GoToBattleReplay, eventHandler([&] { ++replays; }));
  fileReport(ReportKind::SingleBattle, 0, duel());
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  ASSERT_EQ(text("text_name_atk"), "Ann");
  for (const std::string& other :
       {std::string{"[5, [0, [2, 10, 0, 0, 3]], [1, [2, 1, 3, 4], [], []]]"}, std::string{}}) {
    if (other.empty()) {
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
    if (kind == ReportKind::CollectBattle) detail[1] = '6';
    const PostId id = fileReport(kind, 0, detail);
    BattleReplay::getInstancePtr()->isFiveOnFive = false;
    reopen<GamePostDetailBattlePopup>(kind == ReportKind::SingleBattle ? PopupId::PostDetailBattle
                                                                       : PopupId::PostDetailCollectBattle);
    driver.tap("button_replay");
    EXPECT_EQ(BattleReplay::getInstancePtr()->replayScript().stage, "stagedata/AddMode/5VS5.json");
    EXPECT_EQ(BattleReplay::getInstancePtr()->replayScript().formation, "5VS5Formation");
    EXPECT_EQ(GamePostManager::getInstancePtr()->m_nCurrentPost, id) << "the replay keeps the current post";
  }
  EXPECT_EQ(replays, 2);
}

// The soldier breakdown

std::vector<std::string> shownLines(const GamePostSoldierDetail& popup) {
  std::vector<std::string> lines;
  for (const SoldierCellInfo& line : popup.lines()) {
    auto values = line.reader();
    switch (line.type) {
      case SoldierCellInfo::Type::Title: lines.push_back("title " + values.read<std::string>()); break;
      case SoldierCellInfo::Type::Attribute: {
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
  fileReport(ReportKind::SingleBattle, 1, duel(5000, 5, kNoSoldiers));
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  driver.tap("button_soldier_info");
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
  EXPECT_EQ(shownLines(breakdown),
            (std::vector<std::string>{"title Our soldiers", "counts 2 0 1", "player Ann own", "soldier 1001 10 4",
                                      "player Cy own", "soldier 1001 20 9", "soldier 3002 5 0"}));
}

TEST_F(ReportPopups, ASoldierWithoutItsRowShowsNoIconOrNameOfTheCellBefore) {
  auto& cell = driver.open<GamePostSoldierCell>();
  cell.SetSoldierCell(SoldierCellInfo::soldier(1001, 60, 30));
  ASSERT_NE(text("text_soldier_name"), "");
  ASSERT_FALSE(driver.get("node_icon_attribute").children().empty());
  cell.SetSoldierCell(SoldierCellInfo::soldier(424242, 7, 2));
  EXPECT_EQ(text("text_soldier_name"), "");
  EXPECT_TRUE(driver.get("node_icon_attribute").children().empty());
  EXPECT_EQ(text("num_soldier_all"), "7");
  EXPECT_EQ(text("num_soldier_dead"), "2");
  cell.SetSoldierCell(SoldierCellInfo::player("Ann", true));
  const engine::Color colour = driver.get<Text>("text_player_name").style().color;
  EXPECT_EQ(std::tie(colour.r, colour.g, colour.b), std::tuple(30, 144, 255));
}

}  // namespace

namespace {

// The boss, monster and collecting reports

std::string huntDeck(int cards, int maxLevel) {
  std::string deck;
  for (int i = 0; i < cards; ++i) {
    // The first card stands at the top level of its grade.
    deck += fmt::format("{}[{}, 10101, 0, 3, {}, 40, 0, 12, 900]", i ? ", " : "", 500 + i, i == 0 ? maxLevel : 2);
  }
  return "[" + deck + "]";
}

std::string raid(DataId boss, int health, int cards) {
  const int maxLevel = gameTables().gradeLevels(3).maxLevel;
  return fmt::format("[4, [12, 0], [[{}, 7, 0, 40, 50, {}], {}, [], [], [[2, [500, 0]], [1, [20, 0]]]]]", boss, health,
                     huntDeck(cards, maxLevel));
}

TEST_F(ReportPopups, TheBossReportShowsTheBossItsHealthAndTheRaidersExperience) {
  fileReport(ReportKind::Raid, 0, raid(200002, 2550, 3));
  int replays = 0;
  LayerEventMgr::AddLayerEventFun(nullptr, EventId::GoToBattleReplay, eventHandler([&] { ++replays; }));
  reopen<GamePostDetailBossPopup>(PopupId::PostDetailRaid);
  EXPECT_EQ(text("text_name"), "Vex");
  EXPECT_EQ(text("num_level"), "Lv.7");
  EXPECT_EQ(text("num_pos"), "(X:40/Y:50)");
  EXPECT_EQ(text("num_hp"), "25%");
  EXPECT_FLOAT_EQ(driver.get<engine::LoadingBar>("hp_progress").percent(), 25.5F);
  EXPECT_EQ(text("num_exp_1"), "Max");
  EXPECT_EQ(driver.get<engine::LoadingBar>("exp_progress_1").percent(), 100);
  EXPECT_EQ(text("num_exp_2"), "+12");
  EXPECT_EQ(text("num_exp_4"), "") << "a fourth row without its card";
  EXPECT_EQ(driver.get("node_boss").children().size(), 1u) << "the figure";
  driver.step();
  EXPECT_GE(smallestTextSize(driver.get("ListView_1")), 15.9) << "the rewards' amounts are readable";
  driver.tap("button_replay");
  EXPECT_EQ(replays, 0) << "the boss report's replay does nothing";
  driver.step(3);
  driver.screenshot("report_raid");
}

TEST_F(ReportPopups, AnEnemyWithoutItsRowShowsNoNameOfTheReportBefore) {
  fileReport(ReportKind::Raid, 0, raid(200002, 10000, 4));
  reopen<GamePostDetailBossPopup>(PopupId::PostDetailRaid);
  ASSERT_EQ(text("num_hp"), "100%");
  fileReport(ReportKind::Raid, 0, raid(299999, 0, 4));
  reopen<GamePostDetailBossPopup>(PopupId::PostDetailRaid);
  EXPECT_EQ(text("text_name"), "");
  EXPECT_EQ(text("num_level"), "Lv.7");
  EXPECT_EQ(text("num_pos"), "(X:40/Y:50)");
  EXPECT_EQ(text("num_hp"), "0%");
  EXPECT_TRUE(driver.get("node_boss").children().empty()) << "no animation for that number";
}

TEST_F(ReportPopups, TheMonsterReportShowsItsMonster) {
  fileReport(ReportKind::Monster, 0,
             fmt::format("[7, [9, 0], [[300001, 3, 0, 8, 9], {}, [], [], []]]", huntDeck(4, 99)));
  reopen<GamePostDetailMonsterPopup>(PopupId::PostDetailMonster);
  EXPECT_EQ(text("text_name"), "Hallway Punk");
  EXPECT_EQ(text("num_exp_4"), "+9");
  EXPECT_EQ(driver.get("node_monster").children().size(), 1u);
  driver.screenshot("report_monster");
}

std::string collect(int kind, int64_t amount, int cards) {
  std::string deck;
  for (int i = 0; i < cards; ++i) deck += fmt::format("{}[{}, 10101, 1, 2, 5, 10, 0]", i ? ", " : "", 600 + i);
  return fmt::format("[5, [0, [{}, {}, 0, 0, 30]], [100, [{}01, 4, 70, 80], [{}], []]]", kind, amount, kind, deck);
}

TEST_F(ReportPopups, TheCollectingReportShowsTheFieldAndWhatCameHome) {
  fileReport(ReportKind::CollectResult, 0, collect(2, 12345, 5));
  reopen<GamePostDetailCollectingPopup>(PopupId::PostDetailCollect);
  EXPECT_EQ(text("text_name"), "Coin Arcade");
  EXPECT_EQ(text("num_level"), "Lv.4");
  EXPECT_EQ(text("num_pos"), "(X:70/Y:80)");
  EXPECT_EQ(text("num_resource"), "+12,345");
  EXPECT_EQ(text("num_exp_5"), "+30EXP");
  EXPECT_FALSE(driver.get("node_icon").children().empty());
  EXPECT_EQ(driver.get("node_resource").children().size(), 1u);
  driver.screenshot("report_collect");

  // Kind 3 has no icon and no field: no figure and no name, but the rest is the record's.
  fileReport(ReportKind::CollectResult, 0, collect(3, 1234567, 3));
  reopen<GamePostDetailCollectingPopup>(PopupId::PostDetailCollect);
  EXPECT_EQ(text("text_name"), "");
  EXPECT_TRUE(driver.get("node_icon").children().empty());
  EXPECT_TRUE(driver.get("node_resource").children().empty());
  EXPECT_EQ(text("num_level"), "Lv.4");
  EXPECT_EQ(text("num_resource"), "+1,234,567");
  EXPECT_EQ(text("num_exp_3"), "+30EXP");
  EXPECT_EQ(text("num_exp_4"), "");
}

}  // namespace

namespace {

// The back-street reports

/// Cards of 10101 (rock), 10201 (scissors) and 10301 (paper) by turns, with ids from `first`.
std::string alleyCards(int first, int count) {
  std::string cards;
  for (int i = 0; i < count; ++i) {
    cards += fmt::format("{}[{}, {}, {}, 2, 5, 10, 0, 1, 100]", i ? ", " : "", first + i, 10101 + i % 3 * 100, i % 3);
  }
  return "[" + cards + "]";
}

std::string backStreetBattle(int gangCards, std::string_view rewards) {
  const std::string attackers = fmt::format(
      R"([[100, "Ann", "Blue Ties", 1, 2, 10101, 5000000000, [1, 2]], [[300, "Cy", [3, 4, 5]]],
          [[{}, [2]], [[], []], [[], []]], [], [], [[], []]])",
      alleyCards(1, 5));
  return fmt::format("[9, [0, 25], [{}, [[7, 40, 41, 3, []], [{}]], {}]]", attackers, alleyCards(900, gangCards),
                     rewards);
}

/// The rows of the list, as the popup has put them there.
std::vector<engine::Node*> listRows(LobbyDriver& driver) {
  std::vector<engine::Node*> rows;
  for (const auto& item : driver.get<engine::ListView>("listview_info").items()) {
    for (const auto& row : item->children()) rows.push_back(row.get());
  }
  return rows;
}

TEST_F(ReportPopups, TheBackStreetBattleShowsTheLeaderTheSupportersAndTheGangsLines) {
  fileReport(ReportKind::BackStreetBattle, 0, backStreetBattle(12, "[]"));
  reopen<GamePostDetailBackStreetBattlePopup>(PopupId::PostDetailBackStreetBattle);
  const auto rows = listRows(driver);
  // The player row, two member rows (one supporter; the gang's two further lines) and the experience.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(text("text_name_atk"), "Ann");
  EXPECT_EQ(text("num_ability_point_atk"), "5,000,000,000");
  EXPECT_EQ(text("num_type_1_atk"), "1");
  EXPECT_EQ(text("num_type_2_atk"), "1");
  EXPECT_EQ(text("num_type_3_atk"), "0");
  auto* player = dynamic_cast<CGameUI*>(rows[0]);
  ASSERT_TRUE(player);
  EXPECT_FALSE(player->get("node_char_atk_2")->children().empty());
  EXPECT_TRUE(player->get("node_char_atk_3")->children().empty());
  EXPECT_EQ(text("text_pos_def"), "(X:40/Y:41)");
  EXPECT_EQ(text("num_type_1_def"), "2");
  EXPECT_EQ(text("num_battle_point_def"), "Power : 1,200");
  auto* first = dynamic_cast<CGameUI*>(rows[1]);
  auto* second = dynamic_cast<CGameUI*>(rows[2]);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->get("node_atk")->isVisible());
  EXPECT_EQ(first->get<Text>("text_player_name_atk")->text(), "Cy");
  EXPECT_TRUE(first->get("node_def")->isVisible());
  EXPECT_FALSE(second->get("node_atk")->isVisible());
  // The gang's third line is short: its missing cards are hidden.
  EXPECT_TRUE(second->get("node_def")->isVisible());
  EXPECT_TRUE(second->get("node_char_def_2")->children().front()->isVisible());
  EXPECT_FALSE(second->get("node_char_def_3")->children().front()->isVisible());
  EXPECT_EQ(text("num_exp_2"), "+25EXP");
  EXPECT_FALSE(driver.sees("num_exp_3")) << "the leader has two cards";
  driver.screenshot("report_back_street_battle");
}

TEST_F(ReportPopups, ABackStreetWithoutItsAnimationStillShowsItsPlaceAndCounts) {
  fileReport(ReportKind::BackStreetBattle, 0, backStreetBattle(5, "[[9, [1, 1]], [9, [2, 1]], [9, [3, 1]]]"));
  reopen<GamePostDetailBackStreetBattlePopup>(PopupId::PostDetailBackStreetBattle);
  ASSERT_EQ(driver.get("node_char_def").children().size(), 1u);
  // A skeleton that lacks the alley's animation, as when the alley's own is missing.
  NSpineCache::getInstancePtr()->addSpine("avata/world_obj_alley", "avata/worldmap_obj.json",
                                          "avata/worldmap_obj.atlas");
  std::string other = backStreetBattle(4, "[]");
  other.replace(other.find("40, 41"), 6, "50, 51");
  fileReport(ReportKind::BackStreetBattle, 0, other);
  reopen<GamePostDetailBackStreetBattlePopup>(PopupId::PostDetailBackStreetBattle);
  EXPECT_TRUE(driver.get("node_char_def").children().empty());
  EXPECT_EQ(text("text_pos_def"), "(X:50/Y:51)");
  EXPECT_EQ(text("num_type_2_def"), "1") << "four cards: rock, scissors, paper, rock";
  EXPECT_TRUE(driver.get("node_char_def_5").children().empty());
  EXPECT_EQ(listRows(driver).size(), 3u) << "one member row, and no reward row without rewards";
}

TEST_F(ReportPopups, TheBackStreetRewardsShowTheGroupOfTheirNumber) {
  fileReport(ReportKind::BackStreetBattle, 0, backStreetBattle(5, "[[9, [101, 1]], [9, [205, 1]], [9, [424242, 1]]]"));
  reopen<GamePostDetailBackStreetBattlePopup>(PopupId::PostDetailBackStreetBattle);
  EXPECT_FALSE(driver.sees("node_reward_2"));
  ASSERT_TRUE(driver.sees("node_reward_3"));
  EXPECT_TRUE(driver.sees("node_reward_3 > icon_1"));
  EXPECT_FALSE(driver.sees("node_reward_3 > icon_3")) << "no such consumable";
}

std::string backStreetRecon(int level, std::string_view defenders, std::string_view rewards) {
  return fmt::format("[10, [], [[7, {}, 60, 61, 5000000000], {}, {}]]", level, defenders, rewards);
}

TEST_F(ReportPopups, TheBackStreetScoutingCountsEachLineByKind) {
  // Five in the front line, nobody in the second.
  fileReport(ReportKind::BackStreetRecon, 0,
             backStreetRecon(3, "[[10101, 100], [10201, 200], [10301, 300], [10101, 400], [424242, 900]]",
                             "[[9, 101], [9, 205]]"));
  reopen<GamePostDetailBackStreetReconPopup>(PopupId::PostDetailBackStreetRecon);
  EXPECT_EQ(text("text_lv"), "Lv.3");
  EXPECT_EQ(text("num_ability_point"), "5,000,000,000");
  EXPECT_EQ(text("text_pos"), "X:60/Y:61");
  EXPECT_EQ(text("num_rock_1"), "2");
  EXPECT_EQ(text("num_paper_1"), "1");
  EXPECT_EQ(text("num_battle_point_1"), "1,000") << "the card without a row adds nothing";
  EXPECT_FALSE(driver.sees("node_lv3"));
  EXPECT_TRUE(driver.sees("notice_lv3"));
  EXPECT_TRUE(driver.sees("node_reward_2"));
  driver.screenshot("report_back_street_recon");

  NSpineCache::getInstancePtr()->addSpine("avata/world_obj_alley", "avata/worldmap_obj.json",
                                          "avata/worldmap_obj.atlas");
  fileReport(ReportKind::BackStreetRecon, 0, backStreetRecon(8, "[]", "[]"));
  reopen<GamePostDetailBackStreetReconPopup>(PopupId::PostDetailBackStreetRecon);
  EXPECT_EQ(text("text_lv"), "Lv.8") << "written without the animation too";
  EXPECT_TRUE(driver.get("node_avatar").children().empty());
  EXPECT_TRUE(driver.sees("notice_lv5"));
}

}  // namespace

namespace {

// What every report popup shares

/// Every text that a fill writes, by the convention of their names.
std::vector<std::pair<std::string, std::string>> filledTexts(const engine::Node& root) {
  std::vector<std::pair<std::string, std::string>> texts;
  const std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
    const auto* text = dynamic_cast<const Text*>(&node);
    const std::string& name = node.name();
    if (text && (name.starts_with("text_") || name.starts_with("num_"))) texts.emplace_back(name, text->text());
    for (const auto& child : node.children()) walk(*child);
  };
  walk(root);
  return texts;
}

TEST_F(ReportPopups, EachPopupShowsNothingOfTheReportBeforeWhenItsOwnIsMissing) {
  struct Case {
    PopupId popup;
    ReportKind kind;
    std::string detail;
  };
  const std::vector<Case> cases{
      {PopupId::PostDetailBattle, ReportKind::SingleBattle, duel()},
      {PopupId::PostDetailRaid, ReportKind::Raid, raid(200002, 2550, 4)},
      {PopupId::PostDetailMonster, ReportKind::Monster,
       fmt::format("[7, [9, 0], [[300001, 3, 0, 8, 9], {}, [], [], []]]", huntDeck(4, 99))},
      {PopupId::PostDetailCollect, ReportKind::CollectResult, collect(2, 12345, 5)},
      {PopupId::PostDetailBackStreetBattle, ReportKind::BackStreetBattle, backStreetBattle(12, "[[9, [101, 1]]]")},
      {PopupId::PostDetailBackStreetRecon, ReportKind::BackStreetRecon,
       backStreetRecon(3, "[[10101, 100]]", "[[9, 101]]")},
  };
  for (const Case& each : cases) {
    fileReport(each.kind, 0, each.detail);
    auto& popup = reopen<CGameUI>(each.popup);
    const auto full = filledTexts(popup);
    ASSERT_TRUE(std::ranges::any_of(full, [](const auto& text) { return !text.second.empty(); })) << toInt(each.popup);
    // A report of another kind, then none at all.
    fileReport(ReportKind::Transport, 0,
               R"([3, [1, 2, 3, 4], [["Ann", "", 1, 10101, 1, 1], ["Bob", "", 1, 10101, 2, 2]]])");
    for (int round = 0; round < 2; ++round) {
      if (round == 1) GamePostManager::getInstancePtr()->m_nCurrentPost = 999;
      reopen<CGameUI>(each.popup);
      for (const auto& [name, text] : filledTexts(popup)) {
        EXPECT_EQ(text, "") << toInt(each.popup) << " " << name;
      }
    }
  }
}

TEST_F(ReportPopups, EmptyingTakesTheReportsPicturesAndLeavesThoseOfTheLayout) {
  const auto transport = [] {
    fileReport(ReportKind::Transport, 0,
               R"([3, [1, 2, 3, 4], [["Ann", "", 1, 10101, 1, 1], ["Bob", "", 1, 10101, 2, 2]]])");
  };
  fileReport(ReportKind::CollectResult, 0, collect(2, 12345, 5));
  reopen<GamePostDetailCollectingPopup>(PopupId::PostDetailCollect);
  engine::Node& icon = driver.get("node_icon");
  ASSERT_EQ(icon.children().size(), 1U);
  // An unnamed picture that a layout draws in the holder.
  const auto drawn = engine::Sprite::create("ui_icon_gold.png");
  icon.addChild(drawn);
  transport();
  reopen<GamePostDetailCollectingPopup>(PopupId::PostDetailCollect);
  ASSERT_EQ(icon.children().size(), 1U);
  EXPECT_EQ(icon.children().front().get(), drawn.get());

  fileReport(ReportKind::SingleBattle, 0, duel());
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  ASSERT_FALSE(driver.get("node > node_char_def").children().empty());
  transport();
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  EXPECT_TRUE(driver.get("node > node_char_def").children().empty()) << "the face of the report before";
}

TEST_F(ReportPopups, AFaceOrGradeWithoutItsRowLeavesItsPartEmpty) {
  std::string report = duel(5000, 7);  // two cards more than the rows
  report.replace(report.find("10101, 5000"), 11, "999999, 5000");
  fileReport(ReportKind::SingleBattle, 0, report);
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  EXPECT_TRUE(driver.get("node > node_char_atk").children().empty()) << "no character row";
  EXPECT_FALSE(driver.get("node > node_char_def").children().empty());
  EXPECT_EQ(text("num_exp_5"), "+55EXP");

  sPostCard card;
  card.exp = 50;
  for (const int grade : {3, 0, 99}) {
    card.grade = grade;
    const float percent = GamePostDetailPopup::expPercent(card);
    EXPECT_TRUE(std::isfinite(percent)) << grade;
    if (gameTables().gradeLevels(grade).totalExp <= 0) {
      EXPECT_EQ(percent, 0) << grade;
    }
  }
}

}  // namespace

namespace {

TEST(ReportPopupsWide, TheReportsFitAWideWindow) {
  LobbyDriver driver{{2400, 1080}};
  userInfo().userId = kAnn;
  fileReport(ReportKind::SingleBattle, 0, duel());
  driver.open<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  driver.step(3);
  EXPECT_TRUE(driver.sees("button_replay"));
  driver.tap("button_soldier_info");
  driver.step(3);
  driver.screenshot("report_battle_wide");
}

TEST(ReportPopupsWide, TheHuntFieldAndBackStreetReportsFitAWideWindow) {
  LobbyDriver driver{{2400, 1080}};
  struct Case {
    PopupId popup;
    ReportKind kind;
    std::string detail;
  };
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
    driver.screenshot(fmt::format("report_{}_wide", toInt(each.popup)));
    popup.setVisible(false);
  }
}

}  // namespace
