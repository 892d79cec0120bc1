// The reports of rallies, sieges, scouts and deliveries, opened from the mail box, and the replays of the battles.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <vector>

#include "engine/widgets/list_view.h"
#include "engine/widgets/text.h"
#include "mail/reports/muster/game_post_detail_muster_popup.h"
#include "server/account/user.h"
#include "server/school/school.h"
#include "support/battle_view.h"
#include "support/city_map.h"
#include "support/engine/screen_fit.h"
#include "support/mail_journey.h"
#include "support/mass_reports.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;

namespace {

/// The texts of that name that are shown.
std::vector<std::string> shownTexts(const Player& player, std::string_view name) {
  // Keeps the order of findAll, so callers can check rows from first to last. Nodes of that name
  // that are not texts are passed over.
  std::vector<std::string> texts;
  for (Node* node : player.findAll(name)) {
    const auto* text = dynamic_cast<Text*>(node);
    bool shown = text != nullptr;
    // Starts at the node itself and climbs to the root; one hidden ancestor is enough to leave the
    // text out. Templates and closed sections therefore do not show up in the results.
    for (const Node* up = node; shown && up; up = up->parent()) shown = up->isVisible();
    if (shown) texts.push_back(text->text());
  }
  return texts;
}

/// Where everyone stands, and with how much health.
std::vector<std::array<float, 3>> fieldNow() {
  // Copies plain numbers in the order of the map, so the result can still be compared after the
  // battle and its fighters are gone.
  std::vector<std::array<float, 3>> field;
  for (const auto& [id, fighter] : fighters().battleMap()) {
    field.push_back({fighter->position().x, fighter->position().y, fighter->hp()});
  }
  return field;
}

/// Replays the report of the open popup to its end and back to the lobby. Gives the field as the battle ended.
std::vector<std::array<float, 3>> replayToTheEnd(Player& player, std::string_view shot) {
  // The steps follow the battle's own course: scene, fight, end, lobby. Three seconds into the
  // fight give the screenshot some action.
  player.tap("button_replay");
  player.waitForScene(SceneType::BattlePlay);
  waitForState(player, eGame_Play_Type::Progress);
  player.run(3s);
  player.screenshot(shot);
  waitForState(player, eGame_Play_Type::Over, 120s);
  // Has to be read between the end of the fight and the return to the lobby, while the fighters
  // still stand on the field.
  auto field = fieldNow();
  player.waitForScene(SceneType::Lobby, 60s);
  player.settle();
  return field;
}

// Holds a player past the tutorial and files a mass battle in which that player is the viewer.
// Tests call file() first and then open the newest report.
class MusterReports : public testing::Test {
 protected:
  void file(bool school) {
    fileMassReport(player, {.school = school, .viewer = player.id()});
    // The report is filed on the server's side, and logging in again makes the client fetch its
    // mail anew.
    player.relogin();
    player.settle();
  }

  Player player{Account::afterTutorial()};
};

TEST_F(MusterReports, ARallyReportShowsBothSidesTheSupportersTheExperienceAndTheLoot) {
  file(false);
  // The cast throws if another kind of popup opened, so the checks below surely read a rally
  // report.
  auto& popup = dynamic_cast<GamePostDetailMusterPopup&>(openNewestReport(player, PopupId::PostDetailGathering));
  EXPECT_TRUE(popup.viewerAttacks());
  player.screenshot("mail_report_rally");
  // ElementsAre with one entry also demands that just one such text is shown, so a leftover row or
  // a second panel would fail here.
  EXPECT_THAT(shownTexts(player, "text_name_atk"), testing::ElementsAre("Ann"));
  EXPECT_THAT(shownTexts(player, "text_name_def"), testing::ElementsAre("Copper Lane"));
  EXPECT_THAT(shownTexts(player, "text_guild_atk"), testing::ElementsAre("Rooftop Union"));
  EXPECT_THAT(shownTexts(player, "text_pos_atk"), testing::ElementsAre("(X:120/Y:240)"));
  EXPECT_THAT(shownTexts(player, "num_ability_point_atk"), testing::ElementsAre("1,234,567"));
  EXPECT_THAT(shownTexts(player, "num_soldier_all_left"), testing::ElementsAre("140"));
  EXPECT_THAT(shownTexts(player, "num_soldier_dead_left"), testing::ElementsAre("50"));
  EXPECT_THAT(shownTexts(player, "num_soldier_all_right"), testing::ElementsAre("100"));
  EXPECT_THAT(shownTexts(player, "num_battle_point_atk"), testing::ElementsAre("Power : 2,996,565"));
  EXPECT_THAT(shownTexts(player, "num_type_1_atk"), testing::ElementsAre("10"));
  // The attackers' second supporter has nobody facing them.
  EXPECT_THAT(shownTexts(player, "text_player_name_atk"), testing::ElementsAre("Cy", "Dee"));
  EXPECT_THAT(shownTexts(player, "text_player_name_def"), testing::ElementsAre("Eve"));
  EXPECT_THAT(shownTexts(player, "num_exp_1"), testing::ElementsAre("+120 EXP"));
  EXPECT_THAT(shownTexts(player, "num_gold"), testing::ElementsAre("+12,345"));
  // An amount of nothing reads "0" without a plus sign here, while the delivery report writes
  // "+0".
  EXPECT_THAT(shownTexts(player, "num_redstone"), testing::ElementsAre("0"));
  EXPECT_THAT(shownTexts(player, "num_yellowstone"), testing::ElementsAre("+7"));
  auto& list = player.get<ListView>("listview_info");
  // Item indexes start at 0, so the last one is the count less one. The step lets the list lay
  // itself out at its end before the screenshot.
  list.jumpToItem(list.itemCount() - 1);
  player.step();
  player.screenshot("mail_report_rally_end");
}

TEST_F(MusterReports, ASiegeReportLeavesOutTheFirstSupportersAndTheLoot) {
  file(true);
  openNewestReport(player, PopupId::PostDetailSchoolBattle);
  player.screenshot("mail_report_siege");
  EXPECT_THAT(shownTexts(player, "text_name_atk"), testing::ElementsAre("Ann"));
  // The same battle as in the rally, where Cy and Dee supported the attack and Eve the defence.
  // With the first of each side left out, Dee remains and the defenders have nobody.
  EXPECT_THAT(shownTexts(player, "text_player_name_atk"), testing::ElementsAre("Dee"));
  EXPECT_THAT(shownTexts(player, "text_player_name_def"), testing::IsEmpty());
  EXPECT_THAT(shownTexts(player, "num_exp_1"), testing::ElementsAre("+120 EXP"));
  EXPECT_THAT(shownTexts(player, "num_gold"), testing::IsEmpty());

  // Deleting closes the report at once; its row leaves with the server's reply.
  auto& lobby = dynamic_cast<LobbyLayer&>(player.layer());
  player.tap("button_delete");
  // Checked before settle, so the popup cannot have waited for the server to answer.
  EXPECT_FALSE(lobby.FindPopupUI(PopupId::PostDetailSchoolBattle)->isVisible());
  player.settle();
  player.waitUntil([&] { return !player.sees("button_info"); });
  // The mail box itself stays open when its row has gone.
  EXPECT_TRUE(player.sees("button_battle"));
}

// Takes the parameter through WithParamInterface, since MusterReports already derives from
// testing::Test and TestWithParam would bring in that base a second time.
class MassReplays : public MusterReports, public testing::WithParamInterface<bool> {};

TEST_P(MassReplays, EachReplayFightsTheSameBattleAndEndsInTheLobby) {
  const bool school = GetParam();
  file(school);
  const PopupId popup = school ? PopupId::PostDetailSchoolBattle : PopupId::PostDetailGathering;
  const std::string shot = school ? "replay_siege" : "replay_rally";
  openNewestReport(player, popup);
  const auto first = replayToTheEnd(player, shot);
  EXPECT_EQ(player.sceneType(), SceneType::Lobby);
  // The first replay left for the battle scene and came back to the lobby, so the report has to be
  // opened again.
  openNewestReport(player, popup);
  const auto second = replayToTheEnd(player, shot + "_again");
  EXPECT_EQ(player.sceneType(), SceneType::Lobby);
  // Two empty fields would be equal as well, so the comparison needs this to mean anything.
  EXPECT_FALSE(first.empty());
  // Positions and health are compared as exact floats. A replay that drew on fresh random numbers
  // or on the timing of frames would drift and fail here.
  EXPECT_EQ(first, second);
}

// Names the two runs Siege and Rally in place of their index.
INSTANTIATE_TEST_SUITE_P(RallyAndSiege, MassReplays, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Siege" : "Rally"; });

TEST(Reports, TheRallyReportFitsAWideScreen) {
  // At 1920x720 the frame is half as wide again as the design's 1280, which brings out panels that
  // are stretched or stick to one side.
  Player player{Account::afterTutorial(), {1920, 720}};
  fileMassReport(player, {.viewer = player.id()});
  player.relogin();
  player.settle();
  const CGameUI& report = openNewestReport(player, PopupId::PostDetailGathering);
  EXPECT_TRUE(player.seesText("Copper Lane"));
  expectFits(player, report, Placement::Centred, "mail_report_rally");
}

TEST(Reports, TheDeliveryAndScoutingReportsFitAWideScreen) {
  Player player{Account::afterTutorial(), {1920, 720}};
  fileReconReport(player, 5);
  player.relogin();
  player.settle();
  const CGameUI& scouting = openNewestReport(player, PopupId::PostDetailRecon);
  EXPECT_TRUE(player.seesText("Northgate Tech"));
  expectFits(player, scouting, Placement::Centred, "mail_report_scouting");
  // Closes the report and then leaves the mail box, so the second half starts from the lobby like
  // the first.
  player.tap("button_exit");
  player.settle();
  player.back();
  player.settle();

  // Filed after the scouting report, so this one is now the newest and is what openNewestReport
  // finds.
  fileTransportReport(player);
  player.relogin();
  player.settle();
  const CGameUI& delivery = openNewestReport(player, PopupId::PostDetailTransport);
  EXPECT_TRUE(player.seesText("+1,000,000"));
  expectFits(player, delivery, Placement::Centred, "mail_report_delivery");
}

TEST(Reports, AScoutingReportShowsWhatItsLevelReached) {
  Player player{Account::afterTutorial()};
  // Filed at level 2: the sections for levels 3 to 5 must be hidden, each with its notice in its
  // place.
  fileReconReport(player, 2);
  player.relogin();
  player.settle();
  openNewestReport(player, PopupId::PostDetailRecon);
  player.screenshot("mail_report_scouting");
  EXPECT_TRUE(player.seesText("Northgate Tech"));
  EXPECT_TRUE(player.seesText("[Alpha]"));
  EXPECT_TRUE(player.seesText("(X:12/Y:345)"));
  // Beyond 2,147,483,647, the most a signed 32-bit integer holds, so this also shows that the
  // number keeps its full width on the way to the screen.
  EXPECT_TRUE(player.seesText("3,000,000,000"));
  EXPECT_TRUE(player.seesText("600"));
  EXPECT_THAT(shownTexts(player, "num_rock_1"), testing::ElementsAre("100"));
  for (const char* hidden : {"node_lv3_on", "node_lv4_on", "node_lv5_on"}) EXPECT_FALSE(player.sees(hidden));
  for (const char* notice : {"notice_lv3", "notice_lv4", "notice_lv5"}) EXPECT_TRUE(player.sees(notice));
  // Three defenders, one of them of no known kind: no icons and no stars, but its level.
  EXPECT_THAT(shownTexts(player, "number"), testing::ElementsAre("20", "9", "7"));
}

// Unlike the tests that file a finished report, this one sends scouts from the map and reads what
// the server makes of it.
TEST(Reports, ScoutsSentToARivalFromTheMapReportWhatTheirLevelLetThemSee) {
  constexpr int kScouting = 4004;
  Player player{Account::afterTutorial().withCash(eCashType::Gold, 50'000).with([](server::User& user) {
    server::setResearchLevel(user, kScouting, 1);
  })};
  // The rival is added before the map is opened, so that the map has the tile from the start. The
  // tile returned is used twice, for the popup and for the expected position.
  const Vec2 rivalTile = addNeighbour(player, Account::afterTutorial().named("Bea"));
  openCityMap(player);
  // Opens the scouting popup for the tile directly, which spares the test from finding and tapping
  // it on the map.
  dynamic_cast<LobbyLayer&>(player.layer()).GetWorldPopupUI(PopupId::WorldRecon, rivalTile, false);
  player.settle();
  player.tap("button_recon");
  player.settle();

  openNewestReport(player, PopupId::PostDetailRecon);
  player.screenshot("mail_report_scouting_sent");
  EXPECT_THAT(shownTexts(player, "text_name"), testing::ElementsAre("Bea"));
  // The tile's coordinates are floats, and the casts give them without decimals, as the report
  // shows them.
  EXPECT_THAT(
      shownTexts(player, "text_pos"),
      testing::ElementsAre(fmt::format("(X:{}/Y:{})", static_cast<int>(rivalTile.x), static_cast<int>(rivalTile.y))));
  // The first level names the school and its power; the defenders and all beyond stay hidden.
  EXPECT_TRUE(player.sees("node_lv1_on"));
  for (const char* notice : {"notice_lv2", "notice_lv3", "notice_lv4", "notice_lv5"}) {
    EXPECT_TRUE(player.sees(notice)) << notice;
  }
  // The counterpart to the notices: a notice next to an open section would still give the
  // defenders away.
  EXPECT_FALSE(player.sees("node_lv2_on"));
}

TEST(Reports, ASchoolScoutingReportShowsTheFortItsHolderAndItsLines) {
  Player player{Account::afterTutorial()};
  fileSchoolReconReport(player);
  player.relogin();
  player.settle();
  openNewestReport(player, PopupId::PostDetailSchoolRecon);
  player.screenshot("mail_report_school_scouting");
  EXPECT_THAT(shownTexts(player, "text_name"), testing::ElementsAre("Northgate Tech"));
  // Here the position has no brackets around it, unlike in the scouting report on a player.
  EXPECT_THAT(shownTexts(player, "text_pos"), testing::ElementsAre("X:128/Y:256"));
  EXPECT_TRUE(player.seesText("Copper Lane"));
  EXPECT_TRUE(player.seesText("Night Study Club"));
  // The avatar is put into its node at run time, so having children is the sign that it was made.
  EXPECT_FALSE(player.get("node_avatar").children().empty());
  EXPECT_THAT(shownTexts(player, "num_battle_point_soldier"), testing::ElementsAre("600"));
  EXPECT_THAT(shownTexts(player, "num_battle_point_1"), testing::ElementsAre("15,000"));
  EXPECT_THAT(shownTexts(player, "num_battle_point_2"), testing::ElementsAre("13,000"));
  // The fifth section gives way to its notice, while the lines and their power are shown.
  EXPECT_TRUE(player.sees("notice_lv5"));
  EXPECT_FALSE(player.sees("node_lv5"));
  EXPECT_THAT(shownTexts(player, "num_ability_point"), testing::ElementsAre("28,060"));
}

TEST(Reports, ADeliveryNoteShowsBothEndsAndTheAmounts) {
  Player player{Account::afterTutorial()};
  fileTransportReport(player);
  player.relogin();
  player.settle();
  openNewestReport(player, PopupId::PostDetailTransport);
  player.screenshot("mail_report_delivery");
  EXPECT_THAT(shownTexts(player, "text_name_1"), testing::ElementsAre("Copper Lane"));
  EXPECT_THAT(shownTexts(player, "text_guild_1"), testing::ElementsAre(""));
  EXPECT_THAT(shownTexts(player, "text_pos_1"), testing::ElementsAre("(X:12/Y:345)"));
  // Another number that does not fit in 32 bits, here for the sender's end of the delivery.
  EXPECT_THAT(shownTexts(player, "num_ability_point_1"), testing::ElementsAre("3,000,000,000"));
  EXPECT_THAT(shownTexts(player, "text_name_2"), testing::ElementsAre("Ann"));
  // Takes the first shown text of each name and joins the four into one list, so that a failure
  // prints all amounts together.
  const std::vector<std::string> amounts{shownTexts(player, "num_gold")[0], shownTexts(player, "num_redstone")[0],
                                         shownTexts(player, "num_bluestone")[0],
                                         shownTexts(player, "num_yellowstone")[0]};
  // A resource that was not sent still has its row and reads "+0".
  EXPECT_THAT(amounts, testing::ElementsAre("+1,500", "+0", "+20", "+1,000,000"));
  player.tap("button_exit");
  player.settle();
  // The sender's power stands on the report, so its absence shows that the exit button closed it.
  EXPECT_FALSE(player.sees("num_ability_point_1"));
}

}  // namespace
