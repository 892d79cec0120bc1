/*
 * Runs the client's account commands against the server code and compares what both ends hold.
 * Each test starts joined as Ann, changes the player on the server through `editPlayer` or sends
 * commands through `login`, and then lets the replies arrive with `settle` or `waitUntil` before
 * it reads the client's state. An error that a test leaves untaken fails it in the destructor.
 */
#include <gmock/gmock.h>

#include "common/scene_control.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "net/connection/socket_io_mgr.h"
#include "platform/google_service.h"
#include "player/game_db_mgr.h"
#include "player/item_manager.h"
#include "server/account/user.h"
#include "server/frame/game.h"
#include "support/net/online_driver.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AccountRoundTrip : public testing::Test {
 protected:
  AccountRoundTrip() { game.join("Ann"); }
  ~AccountRoundTrip() override { EXPECT_THAT(game.takeErrors(), IsEmpty()); }

  void editPlayer(const std::function<void(server::User&)>& change) {
    // The id is copied when the lambda is built, so the change goes to whoever is logged in at the
    // call.
    game.server().edit([&, id = userInfo().userId](server::Game& world) { change(world.user(id)); });
  }

  OnlineDriver game;
  NNetworkLogin& login = *NNetworkLogin::getInstancePtr();
  NSocketIoMgr& channel = *NSocketIoMgr::getInstancePtr();
  ItemManager& items = *ItemManager::getInstancePtr();
};

TEST_F(AccountRoundTrip, TheDeviceFindsItsPlayerAgain) {
  const UserId ann = userInfo().userId;
  EXPECT_EQ(SceneControl::m_NextSceneType, SceneType::Loading);
  EXPECT_EQ(userInfo().level, 1);
  EXPECT_GT(items.GetCash(eCashType::Gold), 0);

  // Bob replaces Ann as the logged-in player, so finding her again takes a real login.
  game.join("Bob");
  EXPECT_NE(userInfo().userId, ann);
  game.logIn("Ann");
  EXPECT_EQ(userInfo().userId, ann);
  EXPECT_EQ(userInfo().nickname, "Ann");
}

TEST_F(AccountRoundTrip, LinkingKeepsThePlayerUnderThePlatformsAccount) {
  const UserId ann = userInfo().userId;
  // Link mode has to be on before the platform answers, so that its account is tied to Ann.
  login.setLinkMode(true);
  login.LoginGoogleAndroid();
  CGoogleService::getInstancePtr()->responseLogin(true, "platform-player", "Ann");
  game.settle();
  EXPECT_EQ(SceneControl::m_NextSceneType, SceneType::Relogin);
  game.waitUntil([&] { return channel.isLoggedIn(); });

  login.setLinkMode(false);
  // Both ids are collected before the first logIn, which might change what accountId() returns.
  // Each has to lead to Ann.
  for (const std::string& id : {std::string{"platform-player"}, NNetworkLogin::accountId()}) {
    game.logIn(id);
    EXPECT_EQ(userInfo().userId, ann) << id;
  }
}

TEST_F(AccountRoundTrip, TheCommandsOfAPlayingAccountAreUnderstoodAtBothEnds) {
  CardId otherCard = 0;
  // These values exist on the server alone until the refresh below brings them over.
  editPlayer([&](server::User& user) {
    user.wallet.set(eCashType::YellowStone, 123);
    user.wallet.set(eCashType::WorldEnergy, 4);
    otherCard = user.profile.leader + 1;
  });
  login.Info_Refresh_Send();
  login.Info_Represent_Change_Send(otherCard);
  login.Server_List_Send();
  game.settle();
  EXPECT_EQ(items.GetCash(eCashType::YellowStone), 123);
  EXPECT_EQ(items.GetCash(eCashType::WorldEnergy), 4);
  EXPECT_EQ(userInfo().mainCardId, otherCard);
  EXPECT_EQ(NGameDbMgr::getInstancePtr()->serverList.size(), 1u);

  // Set after the first refresh, so that reply cannot have brought the 9.
  editPlayer([](server::User& user) { user.wallet.set(eCashType::Energy, 9); });
  game.watch({EventId::ServerTransferred});
  login.Energy_Refresh_Send();
  login.Server_Transfer_Send(0, {10, 10});
  game.settle();
  EXPECT_EQ(items.GetCash(eCashType::Energy), 9);
  EXPECT_THAT(game.takeEvents(), ElementsAre(EventId::ServerTransferred));
}

TEST_F(AccountRoundTrip, ChatGoesOnAfterTheServerWasAway) {
  SceneControl::m_CurrSceneType = SceneType::Lobby;
  game.server().stop();
  // The client has to notice the loss first, so that the 45 seconds after it are spent
  // disconnected.
  game.waitUntil([&] { return !channel.IsConnected(); });
  game.run(45s);
  game.server().start();
  // The client logs in again by itself; the test sends nothing for it.
  game.waitUntil([&] { return channel.isLoggedIn(); }, 45s);

  channel.Chat_Send(toInt(ChatType::All), "back again", "");
  game.step(3);
  EXPECT_THAT(GamePostManager::getInstancePtr()->lastChatLine(ChatChannel::All), testing::HasSubstr("back again"));
}

}  // namespace
