#include <gmock/gmock.h>

#include "engine/core/diagnostics.h"
#include "mail/model/game_post_manager.h"
#include "net/connection/network_mgr.h"
#include "net/requests/account/network_common.h"
#include "net/requests/account/network_msg.h"
#include "net/requests/account/network_quest.h"
#include "net/requests/account/network_shop.h"
#include "player/item_manager.h"
#include "server/families.h"
#include "support/net/network_driver.h"
#include "support/net/scripted_server.h"

namespace {

using Common = NNetworkCommon;
using Shop = NNetworkShop;
using testing::ElementsAre;

class FeatureResults : public testing::Test {
 protected:
  FeatureResults() {
    game.loadGame();
    userInfo().level = 1;
    NNetworkMgr::getInstancePtr()->setAccountBase("http://server/");
    items.m_nCharInvenMax = items.m_nEquipInvenMax = 11;
  }

  ScriptedServer::Command answer(bool queued, const std::string& reply) {
    EXPECT_TRUE(queued);
    const auto command = server.answer(reply);
    game.settle();
    return command;
  }

  NetworkDriver game;
  ScriptedServer server{game};
  ItemManager& items = *ItemManager::getInstancePtr();
  GamePostManager& mail = *GamePostManager::getInstancePtr();
  bool& summonPending = Common::getInstancePtr()->summonPending;
};

TEST_F(FeatureResults, EveryCommandHasARuleAndSurvivesAnyReply) {
  const std::vector<bool (*)()> sends{
      NNetworkMsg::Msg_List_Send,
      [] { return NNetworkMsg::Msg_Remove_Send(1, ePostTabType::Mail); },
      [] { return NNetworkMsg::Msg_MsgSend_Send("a", "b", "c"); },
      [] { return NNetworkMsg::Msg_Gift_Recv_Send(1); },
      [] { return NNetworkMsg::Msg_Detail_Send(1); },
      [] { return NNetworkMsg::Msg_Confirm_Send(ePostTabType::Gift); },
      NNetworkQuest::Quest_List_Send,
      [] { return NNetworkQuest::Quest_Reward_Send(101, 1); },
      [] { return NNetworkQuest::Quest_Point_Reward_Send(20); },
      [] { return Common::Guide_reward_Send(1); },
      Common::Lobby_Enter_Send,
      [] { return Common::Level_Up_Event_Reward_Send(5); },
      [] { return Common::Push_Option_Save_Send({}); },
      [] { return Common::Char_Gacha_Send(SummonPayment::Free); },
      [] { return Common::Item_Gacha_Send(SummonPayment::Paid); },
      Common::Char_Eleven_Gacha_Send,
      Common::Item_Eleven_Gacha_Send,
      Common::Gacha_Ticket_List_Send,
      Common::Card_Collection_Send,
      [] { return Common::Card_Collection_Reward_Send(1, 1); },
      Common::Player_Rank_Send,
      Common::Guild_Rank_Send,
      [] { return Common::Other_Player_Info_Send(1, {}); },
      [] { return Common::Other_Guild_Info_Send(1, {}); },
      Common::Market_List_Send,
      Common::Market_ReNew_Send,
      [] { return Common::Market_Buy_Send(7); },
      Common::Gift_Box_Info_Send,
      Common::Gift_Box_Open_Send,
      Common::Gift_Box_Receive_Send,
      Common::Attend_List_Send,
      Common::Attend_Monthly_Reward_Send,
      Common::Attend_Weekly_Reward_Send,
      Common::Attend_Event_Reward_Send,
      Shop::Shop_list_Send,
      [] { return Shop::Shop_Monthly_Send(1001, "r", "s"); },
      [] { return Shop::Shop_Package_Send(2001, "r", "s"); },
      [] { return Shop::Shop_Always_Send(3001, "r", "s"); },
      [] { return Shop::Shop_Fund_Send(4001, 1, "r", "s"); },
      [] { return Shop::Shop_Bundle_Send(5001, "r", "s"); },
      [] { return Shop::Shop_Bundle_Reward_Send(5005); },
      Shop::Shop_Monthly_Reward_Send,
      [] { return Shop::Shop_Fund_Reward_Send(4001, 5); },
      Shop::First_Purchase_Reward_Send,
      [] { return Shop::Shop_Expose_Update_Send(2002); },
  };
  const std::string error = R"([1, 11, "too early"])";
  const std::string wrongTypes = R"([0, 0, [["x"], {"a": 1}, -1.5, [[]], 9, "y"], "z", {"b": []}, [null, 4], 1e30])";
  const server::RuleBook rules = server::allRules();
  for (const auto send : sends) {
    for (const std::string& reply : {error, std::string{"[0, 0]"}, wrongTypes}) {
      items.SetCash(eCashType::Gem, 7777);
      summonPending = false;
      ASSERT_TRUE(send());
      const std::string name = server.answer(reply).name;
      if (name == "card_collection_reward" && reply != error) server.answer(reply);  // It asks for the book again.
      game.settle();

      EXPECT_NE(rules.findCommand(name), nullptr) << name;
      EXPECT_TRUE(reply != error || items.GetCash(eCashType::Gem) == 7777) << name;
    }
  }
  std::ignore = engine::diagnostics::take();  // The ids in those replies name no table rows.
}

TEST_F(FeatureResults, AGiftAndADetailActOnThePostThatWasAskedFor) {
  answer(NNetworkMsg::Msg_List_Send(), "[0, 0, [], [], [[1, 2, 8, []], [2, 2, 8, []]]]");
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
      {"[0, 0, [4]]", {EventId::GoToRaidReplay}},
      {"[0, 0, [3]]", {}},
      {"[2, 167]", {}},
  };
  for (PostId post = 1; const auto& [reply, events] : cases) {
    mail.m_bReplay = true;
    answer(NNetworkMsg::Msg_Detail_Send(post++), reply);
    EXPECT_EQ(game.takeEvents(), events) << reply;
    EXPECT_FALSE(mail.m_bReplay) << reply;
  }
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

  answer(Common::Char_Eleven_Gacha_Send(), "[2, 9]");
  ASSERT_TRUE(Common::Char_Eleven_Gacha_Send());
  server.cutConnection();
  game.settle();
  EXPECT_FALSE(summonPending);
}

}  // namespace
