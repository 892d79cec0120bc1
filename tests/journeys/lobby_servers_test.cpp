/*
 * Takes a player through the server list and through the server transfer, from the popup to the
 * return to the lobby. Both tests write to the client's singletons directly to set up servers,
 * guild and job, then act through buttons and check texts and the commands sent.
 */
#include <gmock/gmock.h>

#include "net/requests/guild/guild_info.h"
#include "net/requests/guild/network_community.h"
#include "player/game_db_mgr.h"
#include "player/jobs/global_game_event_mgr.h"
#include "support/player.h"
#include "ui/framework/layer/base_layer.h"

namespace {

using testing::Contains;
using testing::Not;

TEST(Lobby, TheServerListEndsWithTheOwnServerAndLeadsToTheMap) {
  Player player{Account::afterTutorial()};
  player.layer().ChangeLobbyLayerUI(LobbyView::World, false);
  player.run(3s);
  player.tap("button_server_list");
  player.waitFor("button_move");
  player.run(1s);
  EXPECT_EQ(player.text("node_own_server > text_num"), "001");
  player.tap("button_exit");
  player.back();
  player.waitFor("school");
  player.run(3s);

  // Added to the client's list alone. Numbers are padded to three digits, so 27 reads "027", and
  // the own server comes again at the end.
  NGameDbMgr::getInstancePtr()->serverList.push_back({27, "", 0, "Harbour Town"});
  player.open(PopupId::WorldList);
  player.screenshot("server_list");
  std::vector<std::string> numbers;
  for (engine::Node* number : player.findAll("text_num")) numbers.push_back(player.text(number));
  EXPECT_THAT(numbers, testing::ElementsAre("001", "027", "001"));
  EXPECT_EQ(player.findAll("node_move_not").size(), 1);

  player.tap("button_move");
  player.waitUntil([] { return BaseLayer::m_LayerState == LobbyView::World; });
  EXPECT_FALSE(player.sees("node_own_server"));
}

TEST(Lobby, ATransferWaitsUntilNothingTiesThePlayerDown) {
  Player player{Account::afterTutorial()};
  player.open(PopupId::ServerChange);
  player.screenshot("server_change");
  const auto expectRefusal = [&](std::string_view reason) {
    player.tap("button_server_change");
    player.waitForText(reason);
    player.confirm();
    player.run(1s);
  };

  GuildId& guild = NNetworkCommunity::getInstancePtr()->guildInfo().nGuildUid;
  ArbeitEvent& job = GlobalGameEventMgr::getInstancePtr()->arbeits.firstOrAdd();
  // Both obstacles are set at once to fix their order: the guild is named first, and the job once
  // the guild is gone.
  guild = 1;
  job.state = JobState::Upgrading;
  job.setTimes(600, 600);
  expectRefusal("Leave your guild");
  guild = 0;
  expectRefusal("job level-up");
  EXPECT_THAT(player.takeCommands(), Not(Contains("user_server_transfer")));

  // A job that is merely running does not hold the transfer back.
  job.state = JobState::Running;
  player.tap("button_server_change");
  player.settle();
  EXPECT_THAT(player.takeCommands(), Contains("user_server_transfer"));
  player.confirm();
  // Waits to leave the lobby first, since waiting for the lobby alone would succeed at once.
  player.waitUntil([&] { return player.sceneType() != SceneType::Lobby; });
  player.waitForScene(SceneType::Lobby);
}

}  // namespace
