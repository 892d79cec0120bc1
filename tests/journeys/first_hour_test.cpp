// A newcomer's first hour, by the way that the screens themselves point: the terms, a sign-in and a nickname, the
// city's tutorial, the guide's chain with its first march, the whole first chapter, and a second start.

#include <gmock/gmock.h>

#include <filesystem>

#include "net/connection/net_user_info.h"
#include "net/connection/network_mgr.h"
#include "server/rules.h"
#include "support/earlier_process.h"
#include "support/first_hour.h"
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
  // The shop greets the player once each launch.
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

}  // namespace
