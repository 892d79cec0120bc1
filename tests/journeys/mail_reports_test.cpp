// A rival's attack reported in the mail box, the reports of hunts, fields and back streets opened from their rows,
// deleted, and a battle of five a side replayed.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <array>
#include <vector>

#include "engine/widgets/text.h"
#include "fx/re_skeleton_animation.h"
#include "mail/model/game_post_manager.h"
#include "mail/reports/battle/game_post_soldier_detail.h"
#include "registry/world_move.h"
#include "server/account/card.h"
#include "server/account/user.h"
#include "server/cards/decks.h"
#include "server/frame/wire.h"
#include "server/mail/mail.h"
#include "server/school/troop.h"
#include "server/world/city.h"
#include "support/battle_view.h"
#include "support/mail_journey.h"
#include "support/player.h"
#include "support/rival_attack.h"
#include "ui/framework/lobby/lobby_layer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

bool hasBadge(const Player& player, const char* holder) {
  return std::ranges::any_of(player.get(holder).children(),
                             [](Node* child) { return dynamic_cast<ReSkeletonAnimation*>(child) != nullptr; });
}

CGameUI* shownPopup(const Player& player, PopupId popup) {
  CGameUI* shown = dynamic_cast<LobbyLayer&>(player.layer()).FindPopupUI(popup);
  return shown && shown->isVisible() ? shown : nullptr;
}

void openBattleTab(Player& player) {
  player.tap("button_mailbox");
  player.settle();
  player.waitFor("button_battle");
  player.tap("button_battle");
  player.settle();
}

std::string textIn(const Node& popup, std::string_view name) {
  const auto* text = popup.find<Text>(name);
  if (!text) throw DriverError("no text " + std::string(name));
  return text->text();
}

/// Where everyone stands, and with how much health.
std::vector<std::array<float, 3>> fieldNow() {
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
  player.tap("button_delete");
  player.settle();
  EXPECT_EQ(shownPopup(player, PopupId::PostDetailBattle), nullptr);
  EXPECT_EQ(GamePostManager::getInstancePtr()->getPostInfo(id), nullptr);
  player.waitUntil([&] { return player.findAll("bg_battle_list").empty() || !player.find("button_info"); });
}

TEST_F(Mail, TheReportReplaysTheSameBattleTwiceAndComesBackToTheLobby) {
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
    ends.push_back(fieldNow());
    player.waitForScene(SceneType::Lobby, 60s);
    player.settle();
  }
  EXPECT_FALSE(ends[0].empty());
  EXPECT_EQ(ends[0], ends[1]);
}

// The reports that the city map's hunts, fields and back streets leave, one to a mail box.

using server::row;

struct Filed {
  ReportKind kind;
  PopupId popup;
  const char* name;
  const char* expected;
};

void file(server::User& user, ReportKind kind) {
  const auto card = row(1, 10101, 0, 3, 12, 40, 0);
  const auto fighter = row(1, 10101, 0, 3, 12, 40, 0, 12, 900);
  const auto noLine = row(row(), row());
  switch (kind) {
    case ReportKind::Raid:
      server::storeReport(
          user, kind, row(1, 0, "200002"),
          row(PostDetailType::Raid, row(12, 0),
              row(row(200002, 7, 0, 40, 50, 2550), row(fighter), row(), row(), row(row(eReward::Gold, row(500, 0))))));
      break;
    case ReportKind::Monster:
      server::storeReport(
          user, kind, row(2, 0, "300001"),
          row(PostDetailType::Monster, row(9, 0), row(row(300001, 3, 0, 8, 9), row(fighter), row(), row(), row())));
      break;
    case ReportKind::CollectResult:
      server::storeReport(user, kind, row(3, 0, 201),
                          row(PostDetailType::Collect, row(0, row(2, 12345, 0, 0, 30)),
                              row(user.id, row(201, 4, 70, 80), row(card), row())));
      break;
    case ReportKind::BackStreetBattle: {
      const auto leader = row(user.id, "Ann", "", 1, 2, 10101, 5000, row(1));
      const auto attackers = row(leader, row(), row(row(row(fighter), row()), noLine, noLine), row(), row(), noLine);
      const auto gang = row(row(900, 10201, 1, 2, 5, 10, 0, 1, 100), row(901, 10301, 2, 2, 5, 10, 0, 1, 100));
      server::storeReport(user, kind, row(4, 0, 0, "400001"),
                          row(PostDetailType::BackStreetAttack, row(0, 25),
                              row(attackers, row(row(400001, 40, 41, 3, row()), row(gang)),
                                  row(row(eReward::Gold, row(201, 3000)), row(eReward::RedStone, row(202, 400))))));
      break;
    }
    default:
      server::storeReport(user, kind, row(5, 0, "400001"),
                          row(PostDetailType::BackStreetRecon, row(),
                              row(row(400001, 3, 60, 61, 5000000000), row(row(10101, 100), row(10201, 200)),
                                  row(row(eReward::Gold, 201)))));
      break;
  }
}

const std::vector<Filed> kFiled{
    {ReportKind::Raid, PopupId::PostDetailRaid, "num_hp", "25%"},
    {ReportKind::Monster, PopupId::PostDetailMonster, "text_name", "Hallway Punk"},
    {ReportKind::CollectResult, PopupId::PostDetailCollect, "num_resource", "+12,345"},
    {ReportKind::BackStreetBattle, PopupId::PostDetailBackStreetBattle, "text_pos_def", "(X:40/Y:41)"},
    {ReportKind::BackStreetRecon, PopupId::PostDetailBackStreetRecon, "num_ability_point", "5,000,000,000"},
};

/// Files each report, opens it from its row, checks its one text, takes its picture and deletes it.
void openAndDeleteEach(Player& player, std::string_view shot) {
  for (const Filed& filed : kFiled) {
    SCOPED_TRACE(toInt(filed.popup));
    player.edit([&](server::User& user) { file(user, filed.kind); });
    player.relogin();
    openBattleTab(player);
    player.tap("button_info");
    player.settle();
    player.waitUntil([&] { return shownPopup(player, filed.popup) != nullptr; });
    player.run(0.5s);
    EXPECT_EQ(textIn(*shownPopup(player, filed.popup), filed.name), filed.expected);
    player.screenshot(fmt::format("{}_{}", shot, toInt(filed.popup)));

    player.tap("button_delete");
    player.settle();
    EXPECT_EQ(shownPopup(player, filed.popup), nullptr);
    player.waitUntil([] { return GamePostManager::getInstancePtr()->posts(ePostTabType::Battle).empty(); });
  }
}

TEST_F(Mail, EachHuntFieldAndBackStreetReportOpensFromItsRowWithItsNamesAndNumbers) {
  openAndDeleteEach(player, "mail_report");
}

TEST(MailWide, TheHuntFieldAndBackStreetReportsFitAWideScreen) {
  Player player{Account::afterTutorial(), {1920, 720}};
  openAndDeleteEach(player, "mail_report_wide");
}

}  // namespace
