/*
 * Drives the login object through scripted replies and checks which screen each outcome leads to,
 * then how the values of a login reply are spread over the user, item, shop, arena and push
 * stores. The driver collects the steps shown until takeSteps() empties them, so leftovers would
 * count against the next check. The clock is part of the setup, because logins sent too close
 * together are turned down.
 */
#include <gmock/gmock.h>

#include "arena/model/arena_manager.h"
#include "common/scene_control.h"
#include "data/normal_data_mgr.h"
#include "data/records/messages.h"
#include "engine/storage/key_value_store.h"
#include "net/connection/net_user_info.h"
#include "net/connection/network_login.h"
#include "net/connection/network_mgr.h"
#include "platform/google_service.h"
#include "player/item_manager.h"
#include "player/options/push_mgr.h"
#include "player/shop/shop_manager.h"
#include "support/net/network_driver.h"
#include "support/net/scripted_server.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class LoginFlow : public testing::Test {
 protected:
  LoginFlow() {
    game.loadGame();
    // The scene is static state that outlives a test, and one test below ends in the lobby, so it
    // is set afresh here.
    SceneControl::m_CurrSceneType = SceneType::Login;
  }

  // Plays the platform's part in the flow: a device id is handed over first, then Google answers
  // with false and empty texts.
  void touchToStart() {
    login.OnDeviceID("device", "o");
    CGoogleService::getInstancePtr()->responseLogin(false, "", "");
  }

  NetworkDriver game;
  ScriptedServer server{game};
  NNetworkLogin& login = *NNetworkLogin::getInstancePtr();
};

TEST_F(LoginFlow, EveryRefusalLeavesThePlayerOnAScreen) {
  struct Case {
    std::function<void()> start;
    std::vector<std::string> replies;
    LoginStep screen;
  };
  const auto touch = [&] { touchToStart(); };
  // The stored id changes where refusal 431 leads: to ShowStart, where a plain touch gets
  // ShowJoin. Nothing here removes the key again, so the plain touch cases must stay ahead of
  // these in the table.
  const auto touchAgain = [&] {
    engine::KeyValueStore::instance().setString("Login_DB_ID", "device");
    touchToStart();
  };
  const auto guest = [&] { login.Account_Login_Send("device"); };
  const auto join = [&] { login.Join_Send("Ann"); };
  const auto link = [&] { login.Account_Link_Send(); };
  const auto start = [&] { login.Login_Send(1); };
  // The refused login comes first and its steps are thrown away, so that the case judges only the
  // step that follows the join.
  const auto startThenJoin = [&] {
    start();
    server.answer("[2, 4]");
    game.takeSteps();
    join();
  };
  // Two replies in a case mean that the first one makes the client send again. A join refused with
  // 5 is followed by a request that gets [0], and a join accepted with 9 by one that is refused
  // with 17.
  const Case cases[] = {
      {touch, {"[1, 345]"}, LoginStep::ShowTouchToStart},
      {touch, {"[2, 431]"}, LoginStep::ShowJoin},
      {touchAgain, {"[1, 345]"}, LoginStep::ShowTouchToStart},
      {touchAgain, {"[2, 431]"}, LoginStep::ShowStart},
      {guest, {"[1, 345]"}, LoginStep::ShowJoin},
      {join, {"[1, 30]"}, LoginStep::ShowNickname},
      {join, {"[1, 4]"}, LoginStep::ShowJoin},
      {join, {"[1, 345]"}, LoginStep::ShowNickname},
      {join, {"[1, 5]", "[0]"}, LoginStep::ShowStart},
      {join, {"[0, 0, 9]", "[1, 17]"}, LoginStep::ShowNickname},
      {startThenJoin, {"[0, 0, 9]"}, LoginStep::ShowNickname},
      {link, {"[1, 19]"}, LoginStep::ShowStart},
      {start, {"[1, 2]"}, LoginStep::ShowJoin},
      {start, {"[1, 17]"}, LoginStep::ShowStart},
  };
  for (const Case& each : cases) {
    // Moves past the wait between logins, which would otherwise hold back the case that follows
    // another login.
    game.moveClock(5s);
    each.start();
    for (const std::string& reply : each.replies) server.answer(reply);
    game.settle();
    // Exactly one step may come out, so a case fails both when the player is left without a screen
    // and when two are shown in turn. The difference of the addresses gives the index of the case.
    EXPECT_THAT(game.takeSteps(), ElementsAre(each.screen)) << "case " << &each - cases;
  }

  // The same login, cut off while the lobby is the current scene, must not bring up a login
  // screen.
  SceneControl::m_CurrSceneType = SceneType::Lobby;
  game.moveClock(5s);
  start();
  server.cutConnection();
  EXPECT_THAT(game.takeSteps(), IsEmpty());
}

// A link past the most sign-ins that a school may hold says why, and leaves the player at the start with the account
// that she has, even when it follows her join, rather than ask her for a nickname again.
TEST_F(LoginFlow, ALinkPastTheBoundSaysWhyAndLeadsToTheStart) {
  userInfo().platformAccountId = "g-ann";
  login.Join_Send("Ann");
  // The first reply accepts the join, and the second refuses the link that follows it.
  server.answer("[0, 0, 9]");
  server.answer("[1, 18]");
  game.settle();
  EXPECT_THAT(game.takeSteps(), ElementsAre(LoginStep::ShowStart));
  EXPECT_THAT(game.takeErrors(), ElementsAre(ResultCode::TooManyLinks));
  // The code alone would tell the player nothing: its row in the tables must exist, be marked for
  // showing and hold the text.
  const DataErrorMsg* message = gameTables().probe<DataErrorMsg>(ResultCode::TooManyLinks);
  ASSERT_NE(message, nullptr);
  EXPECT_TRUE(message->isShow);
  EXPECT_THAT(message->errorText, testing::HasSubstr("linked"));
}

TEST_F(LoginFlow, LoginsAreFiveSecondsApart) {
  EXPECT_TRUE(login.Login_Send(7));
  // The first login is refused, yet the wait still counts from it: another is turned down after 4
  // seconds and goes out after 5.
  EXPECT_EQ(server.answer("[2, 17]").body, "json={\"deviceToken\":\"\",\"platform\":1,\"uid\":7}\n");
  game.run(4s);
  EXPECT_FALSE(login.Login_Send(7));
  game.run(1s);
  EXPECT_TRUE(login.Login_Send(7));
}

TEST_F(LoginFlow, ALogoutForgetsAPendingRelogin) {
  login.setReloginPending(true);
  NNetworkLogin::LobbyLogoutCallback();
  EXPECT_EQ(NNetworkLogin::g_LoginFirstState, LoginStep::SignIn);

  // With the pending relogin forgotten, an accepted login goes on to the Loading scene.
  login.Login_Send(7);
  server.answer(R"([0, 0, [100, "Ann", 1]])");
  EXPECT_EQ(SceneControl::m_NextSceneType, SceneType::Loading);
}

TEST_F(LoginFlow, EachPositionOfTheLoginReplyReachesItsOwner) {
  // Most numbers equal their own position, as 15 does, and some nested ones start with the
  // position of their list, as 192 does in the list at 19. A value read one place off therefore
  // shows up as a mismatch.
  const auto reply = *parseJson(R"([0, 0, [100, "Ann", 2, 3, 4, 5, 6000000000, 7, 8, 9, 10, 11, [], [1, 2, 3, 4],
      14, 15, 16, 17, 18, [191, 192, 193], 20, 21, 22, 23, [[1, 2, 3, 4], [], [5, 6]], 25, 26, 27, [], 29, 30,
      [310, 311, 312, 313, 314], 32, 33, 34, 35, 36, 37, 38, 39, [10, 20], [1, 41], [1,0,1,1,1,1,1,1,1,1,1]]])");
  NNetworkLogin::InfoUpdate(reply);

  const sNetUserInfo& user = userInfo();
  const auto& items = *ItemManager::getInstancePtr();
  const auto& shop = *ShopManager::getInstancePtr();
  // The pairs are 64 bits wide because the gold, 6000000000, does not fit in 32.
  const std::pair<int64_t, int64_t> values[] = {
      {user.sessionId, 100},
      {user.acknowledgedLevel, 2},
      {user.ability, 4},
      {items.GetCash(eCashType::Gem), 5},
      {items.GetCash(eCashType::Gold), 6000000000},
      {items.GetCash(eCashType::Energy), 7},
      {items.GetCash(eCashType::BlueStone), 10},
      {user.representCharId, 15},
      {items.m_nEquipInvenMax, 17},
      {user.guildGrade, 192},
      {user.recommendCount, 21},
      {user.recommendPoints, 23},
      {items.GetCash(eCashType::ArenaTicket), 25},
      {ArenaManager::getInstancePtr()->m_nMyPoints, 27},
      {items.GetGuildSkillMaterial(4), 314},
      {user.highestMonsterLevel, 32},
      {items.GetCash(eCashType::WorldEnergy), 35},
      {user.accountStartDate, 39},
      {shop.firstPurchaseGift, 41},
  };
  for (const auto& [stored, sent] : values) EXPECT_EQ(stored, sent);
  // Three entries were sent: the empty one is left out, and the one with two numbers is filled up
  // with zeros.
  EXPECT_THAT(user.cardRecommends, ElementsAre(sCardRecommend{1, 2, 3, 4}, sCardRecommend{5, 6, 0, 0}));
  EXPECT_THAT(shop.levelRewardsTaken, ElementsAre(10, 20));
  EXPECT_EQ(NPushMgr::getInstancePtr()->serverSwitches().at(1), 0);

  // Values of the wrong kind, in a list that ends after nine positions, must still be taken in.
  // The rewards 10 and 20 stored above are cleared, not kept, when their position is absent.
  const auto wrongKinds = *parseJson(R"([0, 0, [[], {}, 1, [], {}, "x", [], {}, "x"]])");
  NNetworkLogin::InfoUpdate(wrongKinds);
  EXPECT_EQ(user.exp, 0);
  EXPECT_THAT(shop.levelRewardsTaken, IsEmpty());
}

TEST_F(LoginFlow, ATransferCutsItsPositionTowardZero) {
  game.watch({EventId::ServerTransferred});
  // The negative number tells cutting from rounding down: -3.7 becomes -3, where rounding down
  // would send -4.
  login.Server_Transfer_Send(0, {12.9f, -3.7f});
  EXPECT_THAT(server.answer("[0, 0, [88]]").body, testing::HasSubstr(R"("posx":12,"posy":-3,)"));
  EXPECT_EQ(userInfo().userId, 88u);
  EXPECT_THAT(game.takeEvents(), ElementsAre(EventId::ServerTransferred));
}

}  // namespace
