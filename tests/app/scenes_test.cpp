/*
 * Drives scene changes through a whole running game, then checks the choice of a server on the
 * network manager and the server list alone. A scene test asks SceneControl for a scene and lets
 * the player step or wait, since a requested scene need not stand there yet when the call returns.
 * Much of the state lives in statics and singletons, so the server tests set the busy thresholds
 * before they ask.
 */
#include <gmock/gmock.h>

#include "app/scene_base.h"
#include "app/screens/game_start_popup.h"
#include "app/screens/server_list_file.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "engine/scene/director.h"
#include "fx/sound_mgr.h"
#include "net/connection/network_mgr.h"
#include "support/player.h"

using engine::Director;

TEST(SceneControl, ASwitchWaitsForTheFramesEndAndTheLastKnownSceneWins) {
  Player player{Account::afterTutorial()};
  // The weak reference does not keep the lobby alive, so it turns false at the moment the old
  // scene is destroyed.
  const engine::Weak<SceneBase> lobby = SceneControl::currentScene();
  SceneControl::ChangeScene(toEnum<SceneType>(15));
  EXPECT_TRUE(lobby);

  GameStatic::m_nBattleModeType = toEnum<BattleModeType>(4);  // No mode: the bare scene.
  // Of several requests in one frame the last known one counts: BattlePlay replaces Login, and 0
  // and 15 are ignored. The new type is recorded at once, but the lobby lives on until the step.
  SceneControl::NextChangeScene(SceneType::Login);
  SceneControl::NextChangeScene(SceneType::BattlePlay);
  for (const int unknown : {0, 15}) SceneControl::NextChangeScene(toEnum<SceneType>(unknown));
  EXPECT_EQ(SceneControl::m_CurrSceneType, SceneType::BattlePlay);
  EXPECT_TRUE(lobby);
  player.step();
  EXPECT_FALSE(lobby);
  // A battle switches to the fixed step, the double speed scale and effects that do not restart.
  // The return to the lobby at the end has to undo all three.
  EXPECT_TRUE(Director::instance().isFixedStep());
  EXPECT_EQ(GameStatic::m_fGameTimeScale, GameStatic::m_fTwoSpeedScale);
  EXPECT_FALSE(NSoundMgr::getInstancePtr()->restartsEffects());
  player.back();
  EXPECT_FALSE(player.hasQuit());

  SceneControl::NextChangeScene(SceneType::TestPlay);
  player.waitForScene(SceneType::TestPlay);
  player.stayAway(2h);
  EXPECT_EQ(player.sceneType(), SceneType::TestPlay);

  SceneControl::NextChangeScene(SceneType::Lobby);
  player.waitForScene(SceneType::Lobby);
  EXPECT_FALSE(Director::instance().isFixedStep());
  EXPECT_EQ(GameStatic::m_fGameTimeScale, GameStatic::m_fOneSpeedScale);
  EXPECT_TRUE(NSoundMgr::getInstancePtr()->restartsEffects());
}

TEST(SceneLogo, AnOfferedUpdateThatIsPutOffLeadsToTheTitle) {
  Player player{Player::Launch{}};
  server::VersionFile file;
  file.storeCheck = server::VersionFile::StoreCheck::UpdateOffered;
  player.server().setVersionFile(file);
  SceneControl::ChangeScene(SceneType::Logo);
  player.waitFor("btn_later");
  EXPECT_FALSE(player.sees("btn_store"));
  player.tap("btn_later");
  player.waitForScene(SceneType::Title);
}

TEST(SceneTest, AButtonWorksOnce) {
  Player player{Player::Launch{}};
  SceneControl::ChangeScene(SceneType::Test);
  player.tap("eTestSceneBtn_2");
  // The driver throws when it cannot make the tap, and the single host call shows that the first
  // tap did its work just once.
  EXPECT_THROW(player.tap("eTestSceneBtn_2"), DriverError);
  EXPECT_EQ(player.hostCalls("signInSilently").size(), 1u);
}

// The busy range includes its lower end and excludes its upper one: with 100 and 500, loads of 100
// and 499 are busy, 99 and 500 are not.
TEST(ServerChoice, AServerIsBusyBetweenTheFirstThresholdAndTheLast) {
  serverListFile().busyThresholds = {100, 500};
  for (const auto& [load, busy] : {std::pair{99, false}, {100, true}, {499, true}, {500, false}}) {
    EXPECT_EQ(GetServerBusyState(load), busy) << load;
  }
}

TEST(ServerChoice, TheLastChosenComesBeforeThePlayedAndThoseBeforeTheCalm) {
  const Driver driver;
  NNetworkMgr& network = *NNetworkMgr::getInstancePtr();
  EXPECT_EQ(GameStartPopup::GetServerLinkInfo(), nullptr);

  serverListFile().busyThresholds = {100, 500};
  // The first value of a row is the id and the last one the load. Servers 1 and 3 are busy at 200
  // and 4 and 2 are calm; the choice falls on 2, although 4 is listed earlier.
  const Json::Value servers = *parseJson(R"([[1, "", "", 200], [4, "", "", 0], [2, "", "", 0], [3, "", "", 200]])");
  network.LoadServerLinkInfo(Reply{servers});
  EXPECT_EQ(GameStartPopup::GetServerLinkInfo()->id, 2);
  // Server 1 now counts as played and wins over the calm ones in spite of its load. Then 3, as the
  // last chosen, wins over server 1.
  network.SetServerLink(1, 77);
  EXPECT_EQ(GameStartPopup::GetServerLinkInfo()->id, 1);
  network.SetServerMatch(3);
  EXPECT_EQ(GameStartPopup::GetServerLinkInfo()->id, 3);
}
