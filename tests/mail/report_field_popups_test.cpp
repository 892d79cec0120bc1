/*
 * Checks the popups for boss, monster, collecting and back-street reports, and then rules that
 * several report popups share. A test files a report as JSON text, which makes it the current one,
 * reopens the popup by its id, and reads the texts, pictures and visibility that result. Many
 * tests then file a second report that lacks a table row, an animation or the right kind, and look
 * for remains of the first. The order matters: a report has to be filed before the popup is
 * reopened, since the popup fills itself on being shown.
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
#include "support/json.h"
#include "support/lobby_driver.h"
#include "support/text_size.h"

namespace {

using engine::Text;

// The boss, monster and collecting reports

TEST_F(ReportPopups, TheBossReportShowsTheBossItsHealthAndTheRaidersExperience) {
  // The health is given in hundredths of a percent: 2550 sets the bar to 25.5 and the text to
  // "25%", with the fraction cut off. The last argument gives three cards, so the fourth
  // experience row must stay blank.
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
  // A card that can rise no further shows a full bar next to its "Max".
  EXPECT_EQ(driver.get<engine::LoadingBar>("exp_progress_1").percent(), 100);
  EXPECT_EQ(text("num_exp_2"), "+12");
  EXPECT_EQ(text("num_exp_4"), "") << "a fourth row without its card";
  EXPECT_EQ(driver.get("node_boss").children().size(), 1u) << "the figure";
  driver.step();
  EXPECT_GE(smallestTextSize(driver.get("ListView_1")), 15.9) << "the rewards' amounts are readable";
  driver.tap("button_replay");
  // The handler above exists to prove an absence: tapping the button must not send the event.
  EXPECT_EQ(replays, 0) << "the boss report's replay does nothing";
  driver.step(3);
  driver.screenshot("report_raid");
}

TEST_F(ReportPopups, AnEnemyWithoutItsRowShowsNoNameOfTheReportBefore) {
  // A full bar comes first, 10000 being 100%, so that a health of 0 in the next report cannot be
  // mistaken for an untouched popup.
  fileReport(ReportKind::Raid, 0, raid(200002, 10000, 4));
  reopen<GamePostDetailBossPopup>(PopupId::PostDetailRaid);
  ASSERT_EQ(text("num_hp"), "100%");
  fileReport(ReportKind::Raid, 0, raid(299999, 0, 4));
  reopen<GamePostDetailBossPopup>(PopupId::PostDetailRaid);
  EXPECT_EQ(text("text_name"), "");
  // The level and the place are in the report itself, so they survive the missing boss row; the
  // name and the figure are looked up and do not.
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
  // The deck has four cards, so its last row is the one to read for a list filled to the end.
  EXPECT_EQ(text("num_exp_4"), "+9");
  EXPECT_EQ(driver.get("node_monster").children().size(), 1u);
  driver.screenshot("report_monster");
}

TEST_F(ReportPopups, TheCollectingReportShowsTheFieldAndWhatCameHome) {
  // The arguments are the kind of field, the amount brought home and the number of cards; the
  // fifth experience row is read because there are five cards.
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
  // This report has three cards where the one before had five, so the fourth row must have been
  // cleared.
  EXPECT_EQ(text("num_exp_4"), "");
}

}  // namespace

namespace {

// The back-street reports

/// The rows of the list, as the popup has put them there.
std::vector<engine::Node*> listRows(LobbyDriver& driver) {
  // Each list item wraps its rows, so they are collected one level further down. The pointers
  // belong to the list and should be fetched again after the popup is reopened.
  std::vector<engine::Node*> rows;
  for (const auto& item : driver.get<engine::ListView>("listview_info").items()) {
    for (const auto& row : item->children()) rows.push_back(row.get());
  }
  return rows;
}

TEST_F(ReportPopups, TheBackStreetBattleShowsTheLeaderTheSupportersAndTheGangsLines) {
  // The gang's twelve cards are dealt in lines of five: 5, 5 and 2. The first line stands in the
  // player row and the other two in the member rows, which is why there are two of those for a
  // single supporter.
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
  // The kinds are counted over the first line alone. Its five cards run rock, scissors, paper,
  // rock, scissors, so there are two rocks.
  EXPECT_EQ(text("num_type_1_def"), "2");
  EXPECT_EQ(text("num_battle_point_def"), "Power : 1,200");
  auto* first = dynamic_cast<CGameUI*>(rows[1]);
  auto* second = dynamic_cast<CGameUI*>(rows[2]);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->get("node_atk")->isVisible());
  EXPECT_EQ(first->get<Text>("text_player_name_atk")->text(), "Cy");
  EXPECT_TRUE(first->get("node_def")->isVisible());
  // The attack has no second supporter, so that half of the row is hidden while the gang's half is
  // still needed.
  EXPECT_FALSE(second->get("node_atk")->isVisible());
  // The gang's third line is short: its missing cards are hidden.
  EXPECT_TRUE(second->get("node_def")->isVisible());
  EXPECT_TRUE(second->get("node_char_def_2")->children().front()->isVisible());
  // The unused card stays in its holder and is hidden, so the check is on its visibility and not
  // on the number of children.
  EXPECT_FALSE(second->get("node_char_def_3")->children().front()->isVisible());
  EXPECT_EQ(text("num_exp_2"), "+25EXP");
  EXPECT_FALSE(driver.sees("num_exp_3")) << "the leader has two cards";
  auto* experience = dynamic_cast<CGameUI*>(rows[3]);
  ASSERT_TRUE(experience);
  // The bar's parent holds the track as well; hiding the bar alone would leave an empty frame.
  EXPECT_FALSE(experience->get("exp_progress_3")->parent()->isVisible()) << "nor an empty bar's track";
  driver.screenshot("report_back_street_battle");
}

TEST_F(ReportPopups, ABackStreetWithoutItsAnimationStillShowsItsPlaceAndCounts) {
  fileReport(ReportKind::BackStreetBattle, 0, backStreetBattle(5, "[[9, [1, 1]], [9, [2, 1]], [9, [3, 1]]]"));
  reopen<GamePostDetailBackStreetBattlePopup>(PopupId::PostDetailBackStreetBattle);
  // The figure has to be there first, or its absence after the second report would say nothing.
  ASSERT_EQ(driver.get("node_char_def").children().size(), 1u);
  // A skeleton that lacks the alley's animation, as when the alley's own is missing.
  NSpineCache::getInstancePtr()->addSpine("avata/world_obj_alley", "avata/worldmap_obj.json",
                                          "avata/worldmap_obj.atlas");
  std::string other = backStreetBattle(4, "[]");
  // The new place is as long as the old, six characters. It differs from the first report's, so
  // the text below proves that the second report was read even though its figure could not be
  // made.
  other.replace(other.find("40, 41"), 6, "50, 51");
  fileReport(ReportKind::BackStreetBattle, 0, other);
  reopen<GamePostDetailBackStreetBattlePopup>(PopupId::PostDetailBackStreetBattle);
  EXPECT_TRUE(driver.get("node_char_def").children().empty());
  EXPECT_EQ(text("text_pos_def"), "(X:50/Y:51)");
  EXPECT_EQ(text("num_type_2_def"), "1") << "four cards: rock, scissors, paper, rock";
  EXPECT_TRUE(driver.get("node_char_def_5").children().empty());
  // Four cards fit into the first line, so the single member row is there for the supporter. With
  // the player row and the experience that makes three.
  EXPECT_EQ(listRows(driver).size(), 3u) << "one member row, and no reward row without rewards";
}

TEST_F(ReportPopups, TheBackStreetRewardsShowTheGroupOfTheirNumber) {
  // The number of rewards chooses the group: three entries use node_reward_3. The unknown 424242
  // still counts towards that choice, but its own icon is hidden.
  fileReport(ReportKind::BackStreetBattle, 0, backStreetBattle(5, "[[9, [101, 1]], [9, [205, 1]], [9, [424242, 1]]]"));
  reopen<GamePostDetailBackStreetBattlePopup>(PopupId::PostDetailBackStreetBattle);
  EXPECT_FALSE(driver.sees("node_reward_2"));
  ASSERT_TRUE(driver.sees("node_reward_3"));
  // The path names the group as well, so an icon_1 in another group cannot satisfy the check.
  EXPECT_TRUE(driver.sees("node_reward_3 > icon_1"));
  EXPECT_FALSE(driver.sees("node_reward_3 > icon_3")) << "no such consumable";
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
  // Two rewards use the group for two, by the same rule as in the battle report.
  EXPECT_TRUE(driver.sees("node_reward_2"));
  driver.screenshot("report_back_street_recon");

  // Puts a skeleton without the alley's animation under the alley's name, so the figure cannot be
  // made and the level has to be written without it.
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
  // Hidden nodes are visited too, so a text left over from an earlier report is found even where
  // the popup does not show it.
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
  // Each popup is paired with a report of its own kind that fills it; a new report popup can be
  // covered by adding a line here.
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
    // The reference is used again after later reopenings, so the same popup object has to be shown
    // each time.
    auto& popup = reopen<CGameUI>(each.popup);
    const auto full = filledTexts(popup);
    // Guards against a popup that writes nothing at all, which would pass the loop below without
    // testing anything.
    ASSERT_TRUE(std::ranges::any_of(full, [](const auto& text) { return !text.second.empty(); })) << toInt(each.popup);
    // A report of another kind, then none at all.
    fileReport(ReportKind::Transport, 0,
               R"([3, [1, 2, 3, 4], [["Ann", "", 1, 10101, 1, 1], ["Bob", "", 1, 10101, 2, 2]]])");
    for (int round = 0; round < 2; ++round) {
      // The first round leaves the transport report current, which exists but is of the wrong
      // kind. The second names a number that was not filed, so the lookup itself finds nothing.
      if (round == 1) GamePostManager::getInstancePtr()->m_nCurrentPost = 999;
      reopen<CGameUI>(each.popup);
      for (const auto& [name, text] : filledTexts(popup)) {
        EXPECT_EQ(text, "") << toInt(each.popup) << " " << name;
      }
    }
  }
}

TEST_F(ReportPopups, EmptyingTakesTheReportsPicturesAndLeavesThoseOfTheLayout) {
  // Makes a report of a foreign kind current, so that the popup reopened next has nothing of its
  // own to show and must empty itself.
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
  // From here the holder has two pictures, the report's and this one, and the popup must tell them
  // apart; clearing the whole holder would lose the layout's.
  icon.addChild(drawn);
  transport();
  reopen<GamePostDetailCollectingPopup>(PopupId::PostDetailCollect);
  ASSERT_EQ(icon.children().size(), 1U);
  EXPECT_EQ(icon.children().front().get(), drawn.get());

  fileReport(ReportKind::SingleBattle, 0, duel());
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  // The path picks the defender's holder under "node" and confirms that a face is there before it
  // is expected to go.
  ASSERT_FALSE(driver.get("node > node_char_def").children().empty());
  transport();
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  EXPECT_TRUE(driver.get("node > node_char_def").children().empty()) << "the face of the report before";
}

TEST_F(ReportPopups, AFaceOrGradeWithoutItsRowLeavesItsPartEmpty) {
  std::string report = duel(5000, 7);  // two cards more than the rows
  // The search finds the first "10101, 5000", which is the attacker's, so the defender keeps a
  // known face and shows that just one side is affected.
  report.replace(report.find("10101, 5000"), 11, "999999, 5000");
  fileReport(ReportKind::SingleBattle, 0, report);
  reopen<GamePostDetailBattlePopup>(PopupId::PostDetailBattle);
  EXPECT_TRUE(driver.get("node > node_char_atk").children().empty()) << "no character row";
  EXPECT_FALSE(driver.get("node > node_char_def").children().empty());
  // Of seven cards five have a row, and the last of those is still filled although the attacker's
  // face is unknown.
  EXPECT_EQ(text("num_exp_5"), "+55EXP");

  sPostCard card;
  card.exp = 50;
  // The grades 0 and 99 follow an ordinary one. Where the table gives no experience to reach, 50
  // divided by a total of 0 would be infinite, so the percentage has to be a plain 0.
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
