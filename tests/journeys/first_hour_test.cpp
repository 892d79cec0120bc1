// A newcomer's first hour, by the way that the screens themselves point: the terms, a sign-in and a nickname, the
// city's tutorial, the guide's chain with its first march, the whole first chapter, and a second start.

#include <gmock/gmock.h>

#include <filesystem>

#include "data/records/grades.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_mgr.h"
#include "player/game_db/data_default.h"
#include "server/rules.h"
#include "support/earlier_process.h"
#include "support/first_hour.h"
#include "support/school_round.h"
#include "ui/framework/base/game_ui.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr int kLastGuide = 10;

const sNetUserInfo& me() {
  return NNetworkMgr::getInstancePtr()->userInfo();
}

/// Plays from an empty data folder up to the end of the chain, quits, and leaves the data folder in `saved`.
void playAndSave(const TempDir& saved) {
  Player player{Player::Launch{}};
  ASSERT_NO_FATAL_FAILURE(playTheFirstHour(player));

  const int64_t energy = player.cash(eCashType::Energy);
  player.edit([&](server::User& user) {
    EXPECT_EQ(user.profile.lastGuide, kLastGuide);
    EXPECT_EQ(user.wallet.amount(eCashType::Energy), energy) << "the levels' refills agree";
  });
  player.back();
  player.confirm();
  player.waitUntil([&] { return player.hasQuit(); });
  player.server().stop();
  std::filesystem::copy(player.dataDir().path(), saved.path(), std::filesystem::copy_options::recursive);
}

TEST(FirstHour, ANewPlayerLearnsTheGameClearsTheFirstChapterAndComesBackToIt) {
  const TempDir saved;
  ASSERT_TRUE(inEarlierProcess([&] { playAndSave(saved); }));

  Player player{Player::Launch{.savedData = saved.path()}};
  player.goToTouchToStart();
  EXPECT_FALSE(player.sees("check_box_1"));
  player.goToLobby();
  player.run(2s);
  player.screenshot("first_hour_12_back");
  EXPECT_EQ(me().nickname, "Robin");
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
  EXPECT_FALSE(player.sees("node_guide_quest")) << "the chain was finished";
  // The shop greets the player at the first start of the day, which the tutorial's start was not.
  ASSERT_TRUE(player.layer().FindPopupUI(PopupId::Shop)->isVisible());
  player.back();
  player.settle();
  player.tap("button_stage");
  player.waitFor("name_chapter");
  player.run(1s);
  EXPECT_THAT(player.text("name_chapter"), testing::StartsWith("2.")) << "the map opens where the player goes on";
  EXPECT_TRUE(player.sees("stage_1 > bg_on"));
  player.screenshot("first_hour_13_chapter");
}

/// The energy that the server holds for the player.
int64_t energyOnServer(Player& player) {
  int64_t held = 0;
  player.edit([&](server::User& user) { held = user.wallet.amount(eCashType::Energy); });
  return held;
}

void playStage(Player& player, const char* stage) {
  tapWhenReady(player, stage);
  tapWhenReady(player, "button_start");
  enterStage(player);
  fightToTheResult(player);
}

// The server fills the energy as a stage brings a new level; the school shows the level only when the player comes
// back to it, and the stages played on the way spend some of that energy.
TEST(FirstHour, ANewLevelsEnergyReadsAsTheServerHoldsItOnTheMapInTheSchoolAndAfterARestart) {
  Player player{Player::Launch{}};
  ASSERT_NO_FATAL_FAILURE(playTheFirstHour(player));
  player.settle();
  const int level = me().level;
  tapWhenReady(player, "button_stage");
  player.waitFor("name_chapter");
  player.run(1s);
  playStage(player, "stage_1 > button_select");
  player.tap("Button_next");
  enterStage(player);
  fightToTheResult(player);
  ASSERT_GT(me().level, level) << "the chapter's second stage brings a level";
  EXPECT_EQ(player.cash(eCashType::Energy), energyOnServer(player)) << "on the stage's result";
  player.tap("Button_ok");
  player.waitFor("name_chapter");
  player.run(1s);
  EXPECT_EQ(player.cash(eCashType::Energy), energyOnServer(player)) << "on the chapter map";
  playStage(player, "stage_3 > button_select");
  player.tap("Button_ok");
  player.waitFor("name_chapter");
  player.run(1s);
  EXPECT_EQ(player.cash(eCashType::Energy), energyOnServer(player)) << "after a stage of the new level";

  player.tap("button_lobby");
  player.settle();
  player.run(2s);
  ASSERT_TRUE(player.seesText("Tap to continue")) << "the school shows the new level";
  readTheNews(player);
  EXPECT_EQ(player.cash(eCashType::Energy), energyOnServer(player)) << "in the school";
  const std::string shown = player.text("bg_energy > num");
  player.screenshot("first_hour_15_level_energy");
  player.relogin();
  player.run(2s);
  EXPECT_EQ(player.text("bg_energy > num"), shown) << "after a restart";
}

TEST(FirstHour, TheEnergyThatRefilledReadsTheSameAfterARestart) {
  Player player{Player::Launch{}};
  ASSERT_NO_FATAL_FAILURE(playTheFirstHour(player));
  player.settle();
  const auto onServer = [&] {
    int64_t held = 0;
    player.edit([&](server::User& user) { held = user.wallet.amount(eCashType::Energy); });
    return held;
  };
  // The refill finds the energy full and waits.
  const std::chrono::minutes interval{gameConstants().energyAddTime};
  player.skip(interval);
  player.run(1s);
  // The next chapter's first stage, won or lost; the second would bring a new level.
  tapWhenReady(player, "button_stage");
  player.waitFor("name_chapter");
  player.run(1s);
  tapWhenReady(player, "stage_1 > button_select");
  tapWhenReady(player, "button_start");
  enterStage(player);
  fightToTheResult(player);
  player.tap("Button_ok");
  player.waitFor("name_chapter");
  player.run(1s);
  EXPECT_EQ(player.cash(eCashType::Energy), onServer()) << "after the stage";
  player.tap("button_lobby");
  player.settle();
  int64_t maximum = 0;
  player.edit(
      [&](server::User& user) { maximum = user.game.tables.probe<DataPlayerLevel>(user.profile.level)->maxEnergy; });
  ASSERT_LT(player.cash(eCashType::Energy), maximum) << "the chapter's stages spent some";

  // Each refill as the server counts it, up to full and a while longer.
  for (int64_t point = player.cash(eCashType::Energy); point <= maximum; ++point) {
    EXPECT_EQ(player.cash(eCashType::Energy), onServer());
    player.skip(interval);
    player.run(1s);
  }
  const std::string full = fmt::format("{0}/{0}", maximum);
  EXPECT_EQ(player.text("bg_energy > num"), full);
  player.screenshot("first_hour_14_energy_full");

  player.relogin();
  player.run(2s);
  EXPECT_EQ(player.text("bg_energy > num"), full) << "as the server keeps it";
  EXPECT_EQ(onServer(), maximum);
}

}  // namespace
