// A rival's attack reported in the mail box, the reports of hunts, fields and back streets opened from their rows,
// deleted, and a battle of five a side replayed.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "common/util/numbers.h"
#include "engine/widgets/text.h"
#include "fx/re_skeleton_animation.h"
#include "mail/model/game_post_manager.h"
#include "mail/model/post_detail.h"
#include "mail/reports/battle/game_post_soldier_detail.h"
#include "net/connection/net_user_info.h"
#include "net/requests/account/network_msg.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"
#include "registry/world_move.h"
#include "server/account/card.h"
#include "server/account/user.h"
#include "server/account/wallet.h"
#include "server/cards/decks.h"
#include "server/school/troop.h"
#include "server/world/city.h"
#include "shop/cells/game_reward_item.h"
#include "support/battle_view.h"
#include "support/city_raid.h"
#include "support/engine/screen_fit.h"
#include "support/mail_journey.h"
#include "support/mass_reports.h"
#include "support/player.h"
#include "support/rival_attack.h"
#include "support/shown_widgets.h"
#include "support/world_commander.h"
#include "support/world_tutorial.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/tutorial/game_tuto_tile_map.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Counts only a direct child of the holder that is a ReSkeletonAnimation, so a badge drawn another
// way, or nested deeper, reads as no badge.
bool hasBadge(const Player& player, const char* holder) {
  return std::ranges::any_of(player.get(holder).children(),
                             [](Node* child) { return dynamic_cast<ReSkeletonAnimation*>(child) != nullptr; });
}

// Gives null both for a popup that is not there and for one that is there but hidden, so a test
// can poll it in waitUntil and then dereference the result. The cast to LobbyLayer is by reference
// and throws std::bad_cast when the layer is of another type, so call it in the lobby and not
// during a replay.
CGameUI* shownPopup(const Player& player, PopupId popup) {
  CGameUI* shown = dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(popup);
  return shown && shown->isVisible() ? shown : nullptr;
}

// Works from the lobby and from an open mail box alike: button_mailbox is tapped only while the
// Post popup is not shown. The replay test needs this, as its second round begins with the box
// still open after the first.
void openBattleTab(Player& player) {
  if (!shownPopup(player, PopupId::Post)) {
    player.tap("button_mailbox");
    player.settle();
  }
  player.waitFor("button_battle");
  player.tap("button_battle");
  player.settle();
}

// Searches the given popup only, so a widget of the same name elsewhere on the screen is not read.
// A missing text throws with its name, where an empty string could be mistaken for a widget that
// shows nothing.
std::string textIn(const Node& popup, std::string_view name) {
  const auto* text = popup.find<Text>(name);
  if (!text) throw DriverError("no text " + std::string(name));
  return text->text();
}

/// Where everyone stands, and with how much health.
std::vector<std::array<float, 3>> fieldNow() {
  // One entry of x, y and health for each fighter, in the order in which battleMap() is iterated.
  // The ids are left out, so comparing two fields relies on that order being the same.
  std::vector<std::array<float, 3>> field;
  for (const auto& [id, fighter] : fighters().battleMap()) {
    field.push_back({fighter->position().x, fighter->position().y, fighter->hp()});
  }
  return field;
}

TEST_F(Mail, TheAttackIsReportedAndItsReportShowsBothSidesAndTheirSoldiers) {
  beaAttacks(player);
  EXPECT_TRUE(hasBadge(player, "button_mailbox"));
  player.tap("button_mailbox");
  player.settle();
  player.waitFor("button_battle");
  EXPECT_TRUE(hasBadge(player, "button_battle"));
  // The result is dropped on purpose: earlier commands are cleared away, so the msg_confirm found
  // below comes from opening the tab.
  player.takeCommands();
  player.tap("button_battle");
  player.settle();
  EXPECT_THAT(player.takeCommands(), testing::Contains("msg_confirm"));
  EXPECT_FALSE(hasBadge(player, "button_battle"));

  player.tap("button_info");
  player.settle();
  player.waitUntil([&] { return shownPopup(player, PopupId::PostDetailBattle) != nullptr; });
  player.run(0.5s);
  const CGameUI& report = *shownPopup(player, PopupId::PostDetailBattle);
  EXPECT_EQ(textIn(report, "text_name_atk"), "Bea");
  EXPECT_EQ(textIn(report, "text_name_def"), "Ann");
  EXPECT_TRUE(report.findByName("node_def")->isVisible()) << "the player defended";
  // The two totals differ, 30 and 40, so a report with its sides swapped fails here.
  EXPECT_EQ(textIn(report, "num_soldier_all_left"), "30");
  EXPECT_EQ(textIn(report, "num_soldier_all_right"), "40");
  EXPECT_THAT(textIn(report, "num_battle_point_atk"), testing::StartsWith("Power : "));
  player.screenshot("mail_report_battle");

  player.tap("button_soldier_info");
  player.settle();
  player.run(0.5s);
  auto* breakdown = dynamic_cast<GamePostSoldierDetail*>(shownPopup(player, PopupId::PostDetailSoldier));
  ASSERT_NE(breakdown, nullptr);
  EXPECT_TRUE(player.seesText("Our soldiers"));
  EXPECT_TRUE(player.seesText("Their soldiers"));
  EXPECT_TRUE(player.seesText("Bea"));
  player.screenshot("mail_report_soldiers");
  player.back();
  player.settle();

  // Delete closes the popup at once; the row leaves with the reply.
  const PostId id = GamePostManager::getInstancePtr()->m_nCurrentPost;
  // The id was read while the report was still the current post, so the lookup below asks for the
  // deleted one. From here on the reference `report` must not be used, as its popup closes.
  player.tap("button_delete");
  player.settle();
  EXPECT_EQ(shownPopup(player, PopupId::PostDetailBattle), nullptr);
  EXPECT_EQ(GamePostManager::getInstancePtr()->getPostInfo(id), nullptr);
  player.waitUntil([&] { return player.findAll("bg_battle_list").empty() || !player.find("button_info"); });
}

/// Bea beats the school's defence: the report gives what she took as a loss.
void expectALostDefenceToReadAsALoss(Player& player, std::string_view shot) {
  // Sets the gold and the stones to a known amount before the attack, so that there is something
  // to take and the loss can be worked out from what is left.
  player.edit([](server::User& user) {
    for (const eCashType goods : {eCashType::Gold, eCashType::RedStone, eCashType::BlueStone, eCashType::YellowStone}) {
      user.wallet.set(goods, 100000);
    }
  });
  const int64_t gold = 100000;
  beaAttacks(player);
  openBattleTab(player);
  EXPECT_THAT(player.text("title_battle"), testing::HasSubstr("efeat")) << "Bea won";
  player.tap("button_info");
  player.settle();
  player.waitUntil([&] { return shownPopup(player, PopupId::PostDetailBattle) != nullptr; });
  player.run(0.5s);
  const CGameUI& report = *shownPopup(player, PopupId::PostDetailBattle);
  // The loss is what the wallet lacks after the attack: with 97500 gold left, taken is 2500 and
  // the report has to show a minus sign followed by commify(2500).
  const int64_t taken = gold - player.cash(eCashType::Gold);
  ASSERT_GT(taken, 0) << "Bea took gold";
  EXPECT_EQ(textIn(report, "num_gold"), "-" + commify(taken));
  // The stones are held to less than the gold: their text must not begin with a plus, so a plain
  // zero passes as well as a loss.
  for (const char* stone : {"num_redstone", "num_bluestone", "num_yellowstone"}) {
    EXPECT_FALSE(textIn(report, stone).starts_with("+")) << stone << ": " << textIn(report, stone);
  }
  player.screenshot(shot);
}

TEST_F(Mail, ALostDefenceReadsAsALossOfWhatTheRivalTook) {
  expectALostDefenceToReadAsALoss(player, "mail_report_defence_lost");
}

/// A hunt's report counts in each reward cell what the cell gives.
void expectThePatrolsRewardsCounted(Player& player, std::string_view shot) {
  const int64_t gold = player.cash(eCashType::Gold);
  huntAMonster(player);
  player.relogin();
  const int64_t broughtHome = player.cash(eCashType::Gold) - gold;
  openBattleTab(player);
  player.tap("button_info");
  player.settle();
  player.waitUntil([&] { return shownPopup(player, PopupId::PostDetailMonster) != nullptr; });
  player.run(0.5s);
  const CGameUI& report = *shownPopup(player, PopupId::PostDetailMonster);
  std::vector<std::string> amounts;
  for (const GameRewardItem* cell : shownWidgets<GameRewardItem>(const_cast<CGameUI&>(report))) {
    const auto* amount = cell->find<Text>("num");
    // A missing or hidden number is kept as an empty string, not skipped, so that the check on the
    // amounts below catches the cell.
    amounts.push_back(amount && amount->isVisibleInTree() ? amount->text() : "");
  }
  // Each() is satisfied by an empty list, so the list has to be proved non-empty first.
  ASSERT_FALSE(amounts.empty()) << "the patrol brought something home";
  EXPECT_THAT(amounts, testing::Each(testing::Not(testing::IsEmpty()))) << "every cell counts what it gives";
  // The gold is looked for only if the wallet grew, as no cell need show any otherwise.
  // std::to_string adds no separators: for 1500 gold a cell has to read 1500 and not 1,500.
  if (broughtHome > 0) {
    EXPECT_THAT(amounts, testing::Contains(std::to_string(broughtHome)));
  }
  player.screenshot(shot);
}

TEST_F(Mail, APatrolsReportCountsTheGoldAndStonesThatItBroughtHome) {
  expectThePatrolsRewardsCounted(player, "mail_report_patrol");
}

/// The battle tab's row of the tutorial's rally, or null.
engine::Node* rallyRow(Player& player) {
  // Recognises the row by the attacker's name in its text and gives the first visible match.
  // Hidden rows are passed over before their text is read. The pointer is to a live widget, so
  // after a relogin the row has to be looked up again.
  for (engine::Node* row : player.findAll("bg_battle_list")) {
    if (row->isVisibleInTree() &&
        row->findByName("text_battle")->displayedText().find("Riverside Raiders") != std::string::npos) {
      return row;
    }
  }
  return nullptr;
}

/// Opens the rally's report from its row, and sees that it names both sides.
const CGameUI& openTheRally(Player& player, engine::Node& rally) {
  // Taps the button inside the given row, since a search by name alone could find another row's.
  // The reference returned is good only while the popup is open.
  player.tap(rally.findByName("button_info"));
  player.settle();
  player.waitUntil([&] { return shownPopup(player, PopupId::PostDetailGathering) != nullptr; });
  player.run(0.5s);
  const CGameUI& report = *shownPopup(player, PopupId::PostDetailGathering);
  EXPECT_EQ(textIn(report, "text_name_atk"), "Riverside Raiders");
  EXPECT_EQ(textIn(report, "text_name_def"), userInfo().nickname);
  return report;
}

/// After the world's tutorial, the rally report tells the story as it was played.
void expectTheTutorialsRallyAsTheStoryTold(Player& player, std::string_view shot) {
  // A fatal failure in the tutorial's helper returns from that helper only; the macro stops this
  // function too. It and the plain ASSERT_ macros return without a value, so the function has to
  // stay void.
  ASSERT_NO_FATAL_FAILURE(playWorldTutorial(player));
  player.waitUntil([&] { return !player.sees("bg_message_box"); }, 10s, "the note of a finished task goes");
  openBattleTab(player);
  player.run(0.5s);
  engine::Node* rally = rallyRow(player);
  ASSERT_NE(rally, nullptr);
  EXPECT_EQ(rally->findByName("text_battle")->displayedText(), "A rally led by Riverside Raiders attacked.");
  EXPECT_EQ(rally->findByName("text_battle_2")->displayedText(), "Your defenders were beaten.")
      << "as the school shows after the battle";
  player.screenshot("mail_tutorial_rally_row");
  const CGameUI& report = openTheRally(player, *rally);
  EXPECT_TRUE(report.findByName("node_def")->isVisibleInTree()) << "the player's side is the defence";
  player.screenshot(shot);

  // The defence's leader shows the player's own fighters, as they are; the attack none of them.
  const auto* detail = dynamic_cast<const PostDetailMassBattle*>(
      GamePostManager::getInstancePtr()->cachedDetail(GamePostManager::kCurrentPost).get());
  // Null means either that no detail is cached for the report or that it is of another kind than a
  // mass battle. The lookup goes by kCurrentPost, so it has to come after openTheRally.
  ASSERT_NE(detail, nullptr);
  const CardList held = ItemManager::getInstancePtr()->inventory().characters();
  // Compares kind, level and grade and not the card's id: a fighter held at level 5 does not match
  // one that the report shows at level 4.
  const auto isHeld = [&](const sPostCard& shown) {
    return std::ranges::any_of(held, [&](const GameItem* card) {
      return card->dataId() == shown.charType && card->GetLevel() == shown.level && card->m_nGrade == shown.grade;
    });
  };
  // An empty list would pass the loop below without one comparison.
  ASSERT_FALSE(detail->sides.defender.leader.cards.empty());
  for (const CardId id : detail->sides.defender.leader.cards) {
    EXPECT_TRUE(isHeld(detail->sides.defender.cards.at(id))) << "defender " << id;
  }
  // Stricter than for the defence: an attacker must differ in kind from the fighters held,
  // whatever their level or grade. No assertion demands that the attacker's leader has cards, so
  // an empty list passes.
  for (const CardId id : detail->sides.attacker.leader.cards) {
    EXPECT_FALSE(std::ranges::any_of(
        held, [&](const GameItem* card) { return card->dataId() == detail->sides.attacker.cards.at(id).charType; }))
        << "attacker " << id;
  }
}

TEST(MailFromTheTutorial, TheRallyReportTellsOfRiversideRaidersAttackThatBeatTheSchoolsDefenders) {
  Player player{Account::fresh()};
  expectTheTutorialsRallyAsTheStoryTold(player, "mail_tutorial_rally");
}

// The tutorial's rally report lived on the device only, so the next start of the game had lost it.
class TutorialRally : public testing::TestWithParam<engine::Size> {};

TEST_P(TutorialRally, StaysInTheReportsWhenTheGameStartsAgain) {
  Player player{Account::fresh(), GetParam()};
  ASSERT_NO_FATAL_FAILURE(playWorldTutorial(player));
  player.waitUntil([&] { return !player.sees("bg_message_box"); }, 10s, "the note of a finished task goes");
  openBattleTab(player);
  ASSERT_NE(rallyRow(player), nullptr);
  // Kept from before the restart: the same count afterwards rules out a lost report as well as a
  // second copy beside it.
  const std::string count = player.text("num_now");

  player.relogin();
  openBattleTab(player);
  player.run(0.5s);
  // The size goes into the name without decimals, such as 1280x720, so the windows do not
  // overwrite each other's picture.
  player.screenshot(
      fmt::format("mail_tutorial_rally_after_restart_{:.0f}x{:.0f}", GetParam().width, GetParam().height));
  engine::Node* rally = rallyRow(player);
  ASSERT_NE(rally, nullptr);
  EXPECT_EQ(player.text("num_now"), count);
  openTheRally(player, *rally);
}

INSTANTIATE_TEST_SUITE_P(Windows, TutorialRally, testing::Values(Size{1280, 720}, kWideWindow, kNarrowWindow),
                         windowName);

// The box showed the device's copy of the tutorial's rally until the list was loaded again: deleting it was refused by
// the server, and "Delete all" left it on the screen, while the server's copy came back at the next start.
enum class DeletedFrom { Row, Report, All };

class DeletedTutorialRally : public testing::TestWithParam<DeletedFrom> {};

TEST_P(DeletedTutorialRally, GoesAtOnceAndStaysGone) {
  Player player{Account::fresh()};
  ASSERT_NO_FATAL_FAILURE(playWorldTutorial(player));
  player.waitUntil([&] { return !player.sees("bg_message_box"); }, 10s, "the note of a finished task goes");
  openBattleTab(player);
  engine::Node* rally = rallyRow(player);
  ASSERT_NE(rally, nullptr);

  // Three ways to the same end: the row's own button, the button in the opened report, and the
  // tab's button for all. The path through node_battle matters, as the letters' tab has a
  // button_delete_all too.
  switch (GetParam()) {
    case DeletedFrom::Row: player.tap(rally->findByName("button_delete")); break;
    case DeletedFrom::Report:
      openTheRally(player, *rally);
      player.tap(shownPopup(player, PopupId::PostDetailGathering)->findByName("button_delete"));
      break;
    case DeletedFrom::All: player.tap("node_battle > button_delete_all"); break;
  }
  player.settle();
  // One more second of frames after the reply, so that an error message has time to appear before
  // the check that there is none.
  player.run(1s);
  EXPECT_FALSE(seesError(player, ResultCode::NotFoundMsg));
  EXPECT_EQ(rallyRow(player), nullptr);
  EXPECT_TRUE(GamePostManager::getInstancePtr()->posts(ePostTabType::Battle).empty());
  EXPECT_EQ(player.text("num_now"), "0");

  player.relogin();
  openBattleTab(player);
  player.run(0.5s);
  // The enumerator's number tells the pictures apart: Row ends in 0, Report in 1, All in 2.
  player.screenshot(fmt::format("mail_tutorial_rally_deleted_{}", toInt(GetParam())));
  EXPECT_EQ(rallyRow(player), nullptr) << "the server's copy went too";
  EXPECT_EQ(player.text("num_now"), "0");
}

// The names stand in the order of DeletedFrom, so All, which is 2, gives the third. A new
// enumerator needs its name here, or at() throws std::out_of_range.
std::string deletedFromName(const testing::TestParamInfo<DeletedFrom>& info) {
  constexpr std::array kNames{"Row", "Report", "All"};
  return kNames.at(static_cast<size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Buttons, DeletedTutorialRally,
                         testing::Values(DeletedFrom::Row, DeletedFrom::Report, DeletedFrom::All), deletedFromName);

// A start during the tutorial's battle plays the rally again, and its second copy on the device stood beside the one
// that the server had kept.
TEST(MailFromTheTutorial, ARallyPlayedAgainAfterAStartDuringItsBattleIsOneReport) {
  Player player{Account::fresh()};
  skipIntoTheTutorialBattle(player);
  // Lets the battle run for two seconds, so that the restart falls in the middle of it and not
  // before its start.
  player.run(2s);
  player.relogin();
  player.waitFor("bg_dialog");
  player.tap("button_skip");
  player.waitForScene(SceneType::BattlePlay, 60s);
  player.waitForScene(SceneType::Lobby, 180s);
  player.settle();
  player.run(3s);
  // A reference to the manager's own list: the removal below shows in it without asking again.
  // After the relogin the list is fetched anew instead, as the old reference may no longer hold.
  const auto& reports = GamePostManager::getInstancePtr()->posts(ePostTabType::Battle);
  ASSERT_EQ(reports.size(), 1U);
  EXPECT_EQ(reports[0]->id, GameTutoTileMap::kGatheringPost) << "the tutorial finds its report";

  NNetworkMsg::Msg_Remove_Send(reports[0]->id, ePostTabType::Battle);
  player.settle();
  EXPECT_TRUE(reports.empty());
  player.relogin();
  EXPECT_TRUE(GamePostManager::getInstancePtr()->posts(ePostTabType::Battle).empty()) << "the server's copy went too";
}

TEST_F(Mail, TheReportReplaysTheSameBattleTwiceAndComesBackToTheMailBox) {
  beaAttacks(player);
  std::vector<std::vector<std::array<float, 3>>> ends;
  for (int run = 0; run < 2; ++run) {
    openBattleTab(player);
    player.tap("button_info");
    player.settle();
    player.waitUntil([&] { return shownPopup(player, PopupId::PostDetailBattle) != nullptr; });
    player.tap("button_replay");
    player.waitForScene(SceneType::BattlePlay);
    waitForState(player, eGame_Play_Type::Progress);
    player.run(2s);
    if (run == 0) player.screenshot("mail_report_replay");
    waitForState(player, eGame_Play_Type::Over, 60s);
    // Has to be read between Over and the return to the lobby, while the fighters are still on the
    // field.
    ends.push_back(fieldNow());
    player.waitForScene(SceneType::Lobby, 60s);
    player.settle();
    EXPECT_NE(shownPopup(player, PopupId::Post), nullptr) << "the replay leads back to where it began";
    EXPECT_TRUE(player.sees("node_battle") && !player.sees("node_notice")) << "on the reports";
    EXPECT_TRUE(player.sees("bg_battle_list")) << "with the report that was replayed";
    if (run == 0) player.screenshot("mail_after_replay");
  }
  // Two empty fields would be equal as well, so the first has to hold someone.
  EXPECT_FALSE(ends[0].empty());
  // Compares the floats with no tolerance: the second replay has to repeat the positions and
  // health exactly, not merely end with the same winner.
  EXPECT_EQ(ends[0], ends[1]);
}

// The reports that the city map's hunts, fields and back streets leave, one to a mail box.

struct Filed {
  ReportKind kind;
  PopupId popup;
  const char* name;
  const char* expected;
};

// The expected texts depend on the values that fileFieldReport writes for each kind, so the two
// have to change together: the gathered amount, for one, is expected as +12,345.
const std::vector<Filed> kFiled{
    {ReportKind::Raid, PopupId::PostDetailRaid, "num_hp", "25%"},
    {ReportKind::Monster, PopupId::PostDetailMonster, "text_name", "Hallway Punk"},
    {ReportKind::CollectResult, PopupId::PostDetailCollect, "num_resource", "+12,345"},
    {ReportKind::BackStreetBattle, PopupId::PostDetailBackStreetBattle, "text_pos_def", "(X:40/Y:41)"},
    {ReportKind::BackStreetRecon, PopupId::PostDetailBackStreetRecon, "num_ability_point", "5,000,000,000"},
};

/// Files each report, opens it from its row, checks its one text, takes its picture, or checks that it fits the window,
/// and deletes it.
void openAndDeleteEach(Player& player, std::string_view shot, bool checkFit = false) {
  // One report at a time is a rule of the loop: button_info and button_delete are tapped by bare
  // name, so a second report in the box would leave it open which one is meant.
  for (const Filed& filed : kFiled) {
    SCOPED_TRACE(toInt(filed.popup));
    fileFieldReport(player, filed.kind);
    // The report is filed on the server's side, and the relogin loads it into the client's mail
    // box.
    player.relogin();
    openBattleTab(player);
    player.tap("button_info");
    player.settle();
    player.waitUntil([&] { return shownPopup(player, filed.popup) != nullptr; });
    player.run(0.5s);
    EXPECT_EQ(textIn(*shownPopup(player, filed.popup), filed.name), filed.expected);
    const std::string name = fmt::format("{}_{}", shot, toInt(filed.popup));
    if (checkFit) {
      expectFits(player, *shownPopup(player, filed.popup), Placement::Centred, name);
    } else {
      player.screenshot(name);
    }

    player.tap("button_delete");
    player.settle();
    EXPECT_EQ(shownPopup(player, filed.popup), nullptr);
    // The popup may close before the report has left the list, so the next kind is filed only once
    // the list is empty.
    player.waitUntil([] { return GamePostManager::getInstancePtr()->posts(ePostTabType::Battle).empty(); });
  }
}

TEST_F(Mail, EachHuntFieldAndBackStreetReportOpensFromItsRowWithItsNamesAndNumbers) {
  openAndDeleteEach(player, "mail_report");
}

class MailWindow : public testing::TestWithParam<engine::Size> {};

TEST_P(MailWindow, TheHuntFieldAndBackStreetReportsFitIt) {
  Player player{Account::afterTutorial(), GetParam()};
  openAndDeleteEach(player, "mail_report", true);
}

TEST_P(MailWindow, ALostDefenceReadsAsALoss) {
  Player player{Account::afterTutorial(), GetParam()};
  // windowName is the suite's name generator and takes a TestParamInfo; one is built here with
  // index 0, so that the picture is named after the window like the test itself.
  expectALostDefenceToReadAsALoss(player, fmt::format("mail_report_defence_lost_{}", windowName({GetParam(), 0})));
}

TEST(MailOnANarrowWindow, APatrolsReportCountsItsRewards) {
  Player player{Account::afterTutorial(), kNarrowWindow};
  expectThePatrolsRewardsCounted(player, "mail_report_patrol_1024x768");
}

TEST_P(MailWindow, TheTutorialsRallyReportReadsAsTheStoryTold) {
  Player player{Account::fresh(), GetParam()};
  expectTheTutorialsRallyAsTheStoryTold(player, fmt::format("mail_tutorial_rally_{}", windowName({GetParam(), 0})));
}

INSTANTIATE_TEST_SUITE_P(Windows, MailWindow, testing::Values(kWideWindow, kNarrowWindow), windowName);

}  // namespace
