/*
 * Runs client requests against a server whose replies the tests write out by hand, and checks the
 * state, events and errors that each reply leaves behind. A test passes the result of a send to
 * answer(), which makes the server reply and lets the game settle, so the assertions after it see
 * the finished result. The fixture's references reach the singletons that the requests work on, so
 * a test can also prepare a state before it sends.
 */
#include <gmock/gmock.h>

#include "mail/model/game_post_manager.h"
#include "net/connection/network_mgr.h"
#include "net/requests/account/network_common.h"
#include "net/requests/account/network_msg.h"
#include "player/item_manager.h"
#include "support/net/network_driver.h"
#include "support/net/scripted_server.h"

namespace {

using Common = NNetworkCommon;
using testing::ElementsAre;

class FeatureResults : public testing::Test {
 protected:
  FeatureResults() {
    game.loadGame();
    userInfo().level = 1;
    NNetworkMgr::getInstancePtr()->setAccountBase("http://server/");
    // Exactly enough room for an eleven summon; the summon test lowers the equipment limit to 10
    // to get a refusal.
    items.m_nCharInvenMax = items.m_nEquipInvenMax = 11;
  }

  ScriptedServer::Command answer(bool queued, const std::string& reply) {
    EXPECT_TRUE(queued);
    auto command = server.answer(reply);
    game.settle();
    return command;
  }

  // Must stay ahead of server, which is constructed from it: members are built in the order of
  // their declaration.
  NetworkDriver game;
  ScriptedServer server{game};
  ItemManager& items = *ItemManager::getInstancePtr();
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  bool& summonPending = Common::getInstancePtr()->summonPending;
};

TEST_F(FeatureResults, AGiftAndADetailActOnThePostThatWasAskedFor) {
  answer(NNetworkMsg::Msg_List_Send(), "[0, 0, [], [], [[1, 2, 8, []], [2, 2, 8, []]]]");
  // Post 2 is the current one while both requests name post 1, so a handler that went by
  // m_nCurrentPost would change the wrong post.
  mail.m_nCurrentPost = 2;
  answer(NNetworkMsg::Msg_Detail_Send(1), "[0, 0, [0, 0, [[2, 5, 0]]]]");
  EXPECT_TRUE(mail.cachedDetail(1) && !mail.cachedDetail(2));

  answer(NNetworkMsg::Msg_Gift_Recv_Send(1), "[0, 0, [0, 40], [[2, 5]]]");
  EXPECT_TRUE(!mail.getPostInfo(1) && mail.getPostInfo(2));
  EXPECT_EQ(mail.m_nCurrentPost, 2);
  EXPECT_EQ(items.GetCash(eCashType::Gold), 40);
}

TEST_F(FeatureResults, AReplayStartsByTheKindOfItsReportAndIsNeverLeftWaiting) {
  game.watch({EventId::GoToBattleReplay, EventId::GoToRaidReplay});
  const std::vector<std::pair<std::string, std::vector<EventId>>> cases{
      {"[0, 0, [6]]", {EventId::GoToBattleReplay}},
      {"[0, 0, [2]]", {EventId::GoToBattleReplay}},
      {"[0, 0, [11]]", {EventId::GoToBattleReplay}},
      {"[0, 0, [4]]", {EventId::GoToRaidReplay}},
      {"[0, 0, [3]]", {}},
      {"[0, 0, [0, 0, []]]", {}},
      {"[2, 167]", {}},
  };
  for (PostId post = 1; const auto& [reply, events] : cases) {
    mail.m_bReplay = true;
    answer(NNetworkMsg::Msg_Detail_Send(post++), reply);
    EXPECT_EQ(game.takeEvents(), events) << reply;
    EXPECT_FALSE(mail.m_bReplay) << reply;
  }
}

TEST_F(FeatureResults, ADetailOfNoKnownKindShowsTheErrorOnceAndOpensNothing) {
  game.watch({EventId::ReportDetailLoaded, EventId::ShowPopup, EventId::GoToBattleReplay});
  // The kind out of range, below the first, of another type, missing, and a reply cut to its status.
  for (PostId post = 1;
       const char* reply : {"[0, 0, [99, 1]]", "[0, 0, [-1]]", R"([0, 0, ["6", 1]])", "[0, 0, []]", "[0, 0]"}) {
    // Posts 2 and 4 start with the replay flag set and the odd ones without it; it must be off
    // after either.
    mail.m_bReplay = post % 2 == 0;
    answer(NNetworkMsg::Msg_Detail_Send(post), reply);
    EXPECT_THAT(game.takeErrors(), ElementsAre(ResultCode::UnknownError)) << reply;
    EXPECT_THAT(game.takeEvents(), testing::IsEmpty()) << reply;
    // The increment is in the left operand, so it runs once whatever || decides, and only after
    // the lines above have used the id.
    EXPECT_FALSE(mail.cachedDetail(post++) || mail.m_bReplay) << reply;
  }
  answer(NNetworkMsg::Msg_Detail_Send(9), "[0, 0, [1]]");
  EXPECT_THAT(game.takeEvents(), ElementsAre(EventId::ReportDetailLoaded));
  EXPECT_THAT(game.takeErrors(), testing::IsEmpty());
}

TEST_F(FeatureResults, AnElevenSummonChecksPriceAndRoomAndAFailureBlocksNoOther) {
  items.SetCash(eCashType::Gem, 999);
  EXPECT_FALSE(Common::Char_Eleven_Gacha_Send());
  answer(Common::Gacha_Ticket_List_Send(), "[0, 0, [[3, 1], [4, 9], [-10, 9]]]");
  EXPECT_EQ(items.GetCash(eCashType::Gem), 999);
  items.m_nEquipInvenMax = 10;
  EXPECT_FALSE(Common::Item_Eleven_Gacha_Send());
  game.step(5);
  EXPECT_THAT(game.takeErrors(), ElementsAre(ResultCode::NotEnoughCash, ResultCode::NotEmptyItemInventory));

  // The gems still stand at 999, so it is the ticket list received above that lets this summon
  // through.
  answer(Common::Char_Eleven_Gacha_Send(), "[2, 9]");
  ASSERT_TRUE(Common::Char_Eleven_Gacha_Send());
  summonPending = false;  // as the popup does when it opens before the command has left the queue
  // Refused although the flag is clear, because the send before it is still unanswered.
  EXPECT_FALSE(Common::Char_Eleven_Gacha_Send());
  EXPECT_FALSE(summonPending) << "a refused send leaves nothing blocked";
  server.cutConnection();
  game.settle();
  EXPECT_FALSE(summonPending);
}

}  // namespace
