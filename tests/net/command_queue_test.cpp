/*
 * Drives the client's command queue against a scripted server that answers one command at a time,
 * and checks order, locks, retries and result codes. `send` queues a command and logs its code,
 * and the fixture logs lock and unlock into the same list, so one log shows how they interleave.
 * `server.answer` replies to the waiting command and returns what was sent, while `step`, `run`
 * and `settle` move the game on. Some tests set a loading wave first, which changes how failures
 * are retried and what follows once its commands are done.
 */
#include <gmock/gmock.h>

#include <limits>

#include "common/scene_control.h"
#include "net/connection/network_mgr.h"
#include "net/connection/request_body.h"
#include "net/requests/request.h"
#include "registry/cash_type.h"
#include "support/net/network_driver.h"
#include "support/net/scripted_server.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class CommandQueue : public testing::Test {
 protected:
  CommandQueue() {
    game.onEvent(EventId::LockNetwork, [this](bool on) { log.push_back(on ? "lock" : "unlock"); });
  }

  // Returns false when the queue refuses the command; its callback then never runs and logs
  // nothing.
  bool send(CommandId command, bool lock = false) {
    return Request{command}.lockUI(lock).send(
        [this, command](ResultCode code, Reply) { log.push_back(fmt::format("{} {}", command.name, code)); });
  }

  // Leaves the log empty, so the next check sees only what came later.
  std::vector<std::string> takeLog() { return std::exchange(log, {}); }

  NetworkDriver game;
  ScriptedServer server{game};
  NNetworkMgr& network = *NNetworkMgr::getInstancePtr();
  std::vector<std::string> log;
};

TEST(RequestBody, IsCompactSortedAndWritesNullAsAnArray) {
  Json::Value body;
  // Too large for a signed 32-bit number, so it shows that ids are written as unsigned.
  body["uid"] = 4000000000u;
  body["a"] = Json::Value{};
  body["Z"]["list"].append(-1);
  body["Z"]["list"].append(true);
  body["real"] = 0.1;
  body["huge"] = -std::numeric_limits<double>::infinity();
  body["text"] = "a&b=\"\\\n\x1f까";
  EXPECT_EQ(requestBody(body), R"(json={"Z":{"list":[-1,true]},"a":[],"huge":-1e+9999,"real":0.10000000000000001,)"
                               R"("text":"a&b=\"\\\n\u001f까","uid":4000000000})"
                               "\n");
}

TEST_F(CommandQueue, ARequestCarriesTheKeysOfItsKind) {
  userInfo().userId = 12;
  userInfo().sessionId = 34;
  const std::vector<CardId> cards{7, 8};

  Request{CommandId::ChrCardSell}
      .set("cards", cards)
      .set("cash", eCashType::Gem)
      .set("none", std::vector<int>{})
      .send();
  Request{CommandId::NpcList, SessionKeys::UidOnly}.setPairs("pairs", cards, std::vector{-1, 2}).send();
  // Two cards but one value: uneven lists give an empty list, not a partial pairing.
  Request{CommandId::GuildInfo, SessionKeys::None}.setPairs("uneven", cards, std::vector{1}).send();
  Request::purchase(CommandId::ShopFundPurchase, 7).send();

  // All four were queued above; each answer lets the next one go out, so the bodies come in the
  // order of sending.
  for (const std::string expected :
       {R"({"cards":[7,8],"cash":1,"none":[],"sessionid":34,"uid":12})", R"({"pairs":[[7,-1],[8,2]],"uid":12})",
        R"({"uneven":[]})", R"({"orderId":"","platform":1,"sessionid":34,"shop_uid":7,"uid":12})"}) {
    EXPECT_EQ(server.answer("[0]").body, "json=" + expected + "\n");
  }
}

TEST_F(CommandQueue, CommandsGoToTheAccountServerUntilOneIsChosen) {
  network.setAccountBase("http://account/ls/");
  // Two rows share id 3, and the first one is used.
  const auto rows = *parseJson(R"([[3, "http://first/", "ws://first", 0], [3, "http://twin/", "ws://twin", 0]])");
  network.LoadServerLinkInfo(rows);
  network.SetServerLink(3, 77);

  // No row has id 9, so the command still goes to the account server.
  network.SetServerMatch(9);
  send(CommandId::Join);
  EXPECT_EQ(server.answer("[0]").url, "http://account/ls/join.php");

  // Choosing server 3 also makes 77, linked to it above, the current user id.
  network.SetServerMatch(3);
  send(CommandId::Login);
  EXPECT_EQ(server.answer("[0]").url, "http://first/login.php");
  EXPECT_EQ(userInfo().userId, 77u);
}

TEST_F(CommandQueue, ANumberIsTakenUntilTheFrameAfterItsResult) {
  Request{CommandId::ChrCardDeckInven}.send([&](Reply) {
    // Even inside its own result the command's number is still taken.
    EXPECT_FALSE(send(CommandId::ChrCardDeckInven));
    // The inner event is added while the outer one runs, so it comes a round later, when the
    // number is free again.
    network.AddNextCmdEvent([&] { network.AddNextCmdEvent([&] { EXPECT_TRUE(send(CommandId::ChrCardReinforce)); }); });
  });
  // A different command is refused here, as the two share a number. It asked for the lock, yet the
  // final log has no "lock": a refused command locks nothing.
  EXPECT_FALSE(send(CommandId::ChrCardReinforce, true));
  server.answer("[0]");
  EXPECT_FALSE(network.IsAlready(CommandId::ChrCardReinforce));

  game.step();
  EXPECT_TRUE(server.hasCommand());
  server.answer("[0]");
  EXPECT_THAT(log, ElementsAre("chr_card_reinforce 0"));
}

TEST_F(CommandQueue, CommandsGoOneAtATimeAndTheLockIsAFlag) {
  game.watch({EventId::ShortTouchLock});
  Request{CommandId::NpcList}
      .lockUI()
      .whenDone([&](CommandId, ResultCode code) { log.push_back(fmt::format("done {}", code)); })
      .send([&](Reply) { log.push_back("success"); });
  // Waits behind the first command but sets the lock as soon as it is queued, hence two "lock"
  // entries before any reply.
  send(CommandId::FoodUse, true);
  game.step(5);

  EXPECT_EQ(server.answer("[2, 51]").name, "npc_list");
  // Code 51 runs `whenDone` but not the success callback. The lock is not counted: this result
  // unlocks although food_use, which also locked, is still waiting.
  EXPECT_THAT(takeLog(), ElementsAre("lock", "lock", "done 51", "unlock"));
  server.answer("[0]");
  EXPECT_THAT(takeLog(), ElementsAre("food_use 0", "unlock"));
  // One for each reply, the failed one included.
  EXPECT_EQ(game.takeEvents().size(), 2u);
}

// The moment after a reply in which touches are held back is for what the player asked; a command that the game sends
// by itself, as a march is announced, leaves the player's taps to the screen.
TEST_F(CommandQueue, OnlyTheReplyToWhatThePlayerAskedHoldsTouchesBack) {
  game.watch({EventId::ShortTouchLock});
  send(CommandId::NpcList);
  server.answer("[0]");
  EXPECT_EQ(game.takeEvents().size(), 1u);
  Request{CommandId::WorldAccessNotice}.unasked().send();
  server.answer("[0]");
  EXPECT_THAT(game.takeEvents(), IsEmpty());
}

TEST_F(CommandQueue, TheStatusDecidesTheCodeAndThePopup) {
  // Status 0 is success whatever follows it. Status 1 gives its code and a popup, status 2 its
  // code alone. The last reply needs its length of 8 to keep the zero byte, and what follows that
  // byte is ignored.
  const std::tuple<std::string, int, bool> cases[] = {
      {"[0]", 0, false},
      {"[0, 5]", 0, false},
      {"[1, 431]", 431, true},
      {R"([2, 7, "text"])", 7, false},
      {std::string{"[0]\0junk", 8}, 0, false},
  };
  for (const auto& [reply, code, shown] : cases) {
    send(CommandId::NpcList);
    server.answer(reply);
    game.settle();
    EXPECT_THAT(takeLog(), ElementsAre(fmt::format("npc_list {}", code))) << reply;
    // `shown` serves as the count, giving a list of one code or of none; braces instead of
    // parentheses would build a list of two elements.
    EXPECT_EQ(game.takeErrors(), std::vector<ResultCode>(shown, ResultCode{code})) << reply;
  }
}

TEST_F(CommandQueue, AnUnreadableReplyHoldsTheQueueAndIsRetriedLast) {
  // Broken text, JSON that is not an array, an empty array, a status that is no number, and an
  // error status without a usable code.
  for (const char* reply : {"", "abc", "{}", "0", "[]", R"(["0"])", "[1]", R"([1, "x"])"}) {
    SCOPED_TRACE(reply);
    send(CommandId::NpcList);
    send(CommandId::FoodUse);
    server.answer(reply);
    // Nothing goes out for the first 1.9 seconds, not even food_use, which did not fail. By 3.1
    // seconds the queue moves again.
    game.run(1.9s);
    EXPECT_FALSE(server.hasCommand());
    game.run(1.2s);
    EXPECT_TRUE(server.hasCommand());

    server.answer("[0]");
    server.answer("[0]");
    game.settle();
    // The failed command went to the end of the queue, so food_use comes first. No popup was shown
    // for it.
    EXPECT_THAT(takeLog(), ElementsAre("food_use 0", "npc_list 0"));
    EXPECT_THAT(game.takeErrors(), IsEmpty());
  }
}

TEST_F(CommandQueue, AFailedExchangeEndsAsAnErrorAndIsNotSentAgain) {
  send(CommandId::ChrGacha, true);
  send(CommandId::NpcList);
  // A cut connection is not treated like an unreadable reply: the command ends with 9999 and
  // npc_list is next, so chr_gacha is not sent twice.
  server.cutConnection();
  EXPECT_THAT(takeLog(), ElementsAre("lock", "chr_gacha 9999", "unlock"));
  EXPECT_THAT(game.takeErrors(), ElementsAre(ResultCode::UnknownError));

  EXPECT_EQ(server.answer("[0]").name, "npc_list");
  game.settle();
}

TEST_F(CommandQueue, AWaveCommandIsRetriedAtOnceThenLastAndSurvivesAFailedExchange) {
  // From here on the commands belong to a loading wave, and the step advances once they are all
  // done.
  network.setWaveStep(LoadingStep::FirstWave);
  send(CommandId::NpcList);
  send(CommandId::QuestList);

  // The first unreadable reply sends npc_list again at once, without the pause; the second puts it
  // behind quest_list.
  server.answer("");
  EXPECT_TRUE(server.hasCommand());
  EXPECT_EQ(server.answer("").name, "npc_list");
  EXPECT_EQ(server.answer("[0]").name, "quest_list");
  // The popup appears, but the command is still owed: the wave does not advance until it is
  // answered below. Its callback does not run for the cut, as the log shows.
  server.cutConnection();
  EXPECT_FALSE(server.hasCommand());
  EXPECT_THAT(game.takeErrors(), ElementsAre(ResultCode::UnknownError));
  EXPECT_THAT(game.takeSteps(), IsEmpty());

  server.answer("[0]");
  EXPECT_THAT(log, ElementsAre("quest_list 0", "npc_list 0"));
  EXPECT_THAT(game.takeSteps(), ElementsAre(LoadingStep::SecondWave));
}

TEST_F(CommandQueue, TheLastWaveWaitsForWhatItsResultsSendAndLeadsToTheLobby) {
  network.setWaveStep(LoadingStep::FourthWave);
  // The result queues another command, so the wave is not over when the first reply has been
  // handled.
  Request{CommandId::GuildInfo}.send([&](Reply) { send(CommandId::GuildChatList); });
  server.answer("[0]");
  EXPECT_EQ(SceneControl::m_NextSceneType, SceneType::None);
  // An error code also completes the command, so the lobby follows even now.
  server.answer("[1, 4]");
  // Resets the scene to None, so the last check can tell whether an ordinary command leads to the
  // lobby again.
  EXPECT_EQ(std::exchange(SceneControl::m_NextSceneType, SceneType::None), SceneType::Lobby);

  send(CommandId::NpcList);
  server.answer("[0]");
  EXPECT_EQ(SceneControl::m_NextSceneType, SceneType::None);
}

TEST(ReplyLoops, VisitEveryElementOfAnArrayAndNothingElse) {
  const auto json = *parseJson(R"([[0, 1, 1], "text", {"key": 0}])");
  int visits = 0;
  const auto load = [&](Reply element) {
    ++visits;
    return element.as<bool>();
  };
  // The leading 0 makes the result false, yet the other two elements are still visited. The text
  // and the object count as success with no visit, which leaves the total at 3.
  EXPECT_FALSE(NNetworkMgr::ResLoopFucError(json[0], load));
  EXPECT_TRUE(NNetworkMgr::ResLoopFucError(json[1], load));
  EXPECT_TRUE(NNetworkMgr::ResLoopFuc(json[2], load));
  EXPECT_EQ(visits, 3);
}

}  // namespace
