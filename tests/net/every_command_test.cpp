/*
 * Sends each command of one table to a scripted server and checks that the client copes with what
 * comes back. Three replies go to each: an error, a bare success and a success filled with values
 * of the wrong types. Each round puts some shared singletons back into a state in which the send
 * goes out, answers it, and looks up the command's name in the server's rule book. One game lives
 * through the whole loop, so what a reply leaves in the client stays for the next round unless
 * that reset covers it.
 */
#include <gtest/gtest.h>

#include "arena/model/arena_records.h"
#include "engine/core/diagnostics.h"
#include "net/connection/network_mgr.h"
#include "net/requests/account/network_common.h"
#include "net/requests/account/network_msg.h"
#include "net/requests/account/network_quest.h"
#include "net/requests/account/network_shop.h"
#include "net/requests/arena/network_arena.h"
#include "net/requests/guild/network_community.h"
#include "net/requests/items/network_item.h"
#include "net/requests/school/network_npc.h"
#include "net/requests/school/network_soldier.h"
#include "net/requests/stages/network_stage.h"
#include "net/requests/world/network_world.h"
#include "player/item_manager.h"
#include "server/families.h"
#include "support/net/network_driver.h"
#include "support/net/scripted_server.h"

namespace {

using Common = NNetworkCommon;
using Items = NNetworkItem;
using Shop = NNetworkShop;

// Fetches the manager when a send runs, not when the table is built. The lambdas below therefore
// capture nothing, as they must if they are to convert to plain function pointers.
NNetworkCommunity& guild() {
  return *NNetworkCommunity::getInstancePtr();
}

NNetworkWorld& world() {
  return *NNetworkWorld::getInstancePtr();
}

// Each entry takes no argument and returns whether its command went out. Some sends stand here by
// name; those that need arguments or an object are wrapped in a lambda that fixes them. The
// arguments have to get past the client's own checks, while the scripted server does not judge
// them. A failed send is reported by its zero-based place among the entries. A command that is not
// listed here is not covered by the test.
bool (*const kSends[])() = {
    // Cards and items
    [] { return Items::Inven_Extend_Send(InventoryKind::Characters); },
    Items::CharCard_Inven_Send,
    [] { return Items::CharCard_Lock_Send({1}, {1}); },
    [] { return Items::CharCard_Sell_Send({1}); },
    [] { return Items::CharCard_LvUp_Send(1, {501}, {1}); },
    [] { return Items::CharCard_Reinforce_Send(1, {2}); },
    [] { return Items::CharCard_Train_Start_Send(1, 0, JobStart::Timed); },
    [] { return Items::CharCard_Train_Complete_Send(0, JobFinish::WhenDue); },
    [] { return Items::CharCard_Recover_Start_Send({1}, JobStart::Timed); },
    [] { return Items::CharCard_Recover_Complete_Send(JobFinish::WhenDue); },
    Items::CharCard_Recommend_Send,
    [] { return Items::CharCard_Scout_Send(ScoutType::Free, 1); },
    [] { return Items::CharCard_Deck_Send(eDeckSettingType::Stage, {sWorldMoveSoldier{}}); },
    [] { return Items::CharCard_Deck_Leave_Send(1); },
    [] { return Items::CharCard_Deck_Inven_Send(7, {1}, {1001}); },
    [] { return Items::World_Skill_Deck_Change_Send({1}); },
    Items::World_Skill_Deck_Leave_Send,
    Items::ItemCard_Inven_Send,
    [] { return Items::ItemCard_Equip_Send(1, {2}); },
    [] { return Items::ItemCard_Lock_Send({1}, {1}); },
    [] { return Items::ItemCard_Sell_Send({1}); },
    [] { return Items::ItemCard_Practice_Start_Send(1, 0, JobStart::Timed); },
    [] { return Items::ItemCard_Practice_Complete_Send(0, JobFinish::WhenDue); },
    [] { return Items::ItemCard_Reinforce_Send(1, {2}); },
    Items::Comsume_Item_Inven_Send,
    [] { return Items::Comsume_Item_Use_Send(301, 1, AccelSituation::Food, "", false); },
    [] { return Items::Comsume_Item_Buy_Send(301, 1); },
    Items::Jewel_Inven_Send,
    [] { return Items::Jewel_Deck_Send({}); },
    [] { return Items::Jewel_Sell_Send({1001}, {1}); },
    [] { return Items::Jewel_Combine_Start_Send(JobStart::Timed, 1002); },
    [] { return Items::Jewel_Combine_Complete_Send(JobFinish::WhenDue); },
    Items::Food_Inven_Send,
    [] { return Items::Food_Cook_Start_Send(JobStart::Timed, 1); },
    [] { return Items::Food_Cook_Complete_Send(JobFinish::WhenDue); },
    [] { return Items::Food_Used_Send(504); },
    // Mail, quests, summons and the shop
    NNetworkMsg::Msg_List_Send,
    [] { return NNetworkMsg::Msg_Remove_Send(1, ePostTabType::Mail); },
    [] { return NNetworkMsg::Msg_MsgSend_Send("a", "b", "c"); },
    [] { return NNetworkMsg::Msg_Gift_Recv_Send(1); },
    [] { return NNetworkMsg::Msg_Detail_Send(1); },
    [] { return NNetworkMsg::Msg_Confirm_Send(ePostTabType::Gift); },
    [] {
      // Json::arrayValue makes an empty array, where a default Json::Value would be null. The one
      // list serves as both the body and the detail of the report.
      const Json::Value list{Json::arrayValue};
      return NNetworkMsg::Msg_Report_Keep_Send(-100, ReportKind::GatheringBattle, list, list);
    },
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
    // Stages, the arena, the school, the guild and the world
    [] { return NNetworkStage::getInstancePtr()->Stage_Clear_Info_Send(); },
    [] { return NNetworkStage::getInstancePtr()->Stage_Start_Send(10001); },
    [] { return NNetworkStage::getInstancePtr()->Stage_Reward_Send(3, 1); },
    [] { return NNetworkStage::getInstancePtr()->Chapter_Reward_info_Send(); },
    [] { return NNetworkStage::getInstancePtr()->Chapter_Reward_Send(1, 10); },
    [] { return NNetworkArena::Arena_deck_Send({1}); },
    [] { return NNetworkArena::Arena_matching_Send(); },
    [] { return NNetworkArena::Arena_start_Send(1); },
    [] { return NNetworkArena::Arena_end_Send(1, 1, ArenaResult::Win); },
    [] { return NNetworkArena::Arena_ranking_Send(1); },
    [] { return NNetworkArena::Arena_ranking_detail_Send(1); },
    [] { return NNetworkArena::Arena_reward_Send(ArenaPeriod::Week); },
    [] { return NNetworkArena::Arena_info_Send(); },
    [] { return NNetworkNpc::Npc_list_Send(); },
    [] { return NNetworkNpc::Npc_lvup_start_Send({}, JobStart::Timed); },
    [] { return NNetworkNpc::Npc_lvup_complete_Send({}, JobFinish::WhenDue); },
    [] { return NNetworkNpc::Npc_warehouse_list_Send(); },
    [] { return NNetworkNpc::Npc_warehouse_lvup_start_Send(0); },
    [] { return NNetworkNpc::Npc_warehouse_lvup_complete_Send(0, JobFinish::WhenDue); },
    [] { return NNetworkNpc::Npc_arbeit_list_Send(); },
    [] { return NNetworkNpc::Npc_arbeit_lvup_start_Send(0, 1); },
    [] { return NNetworkNpc::Npc_arbeit_lvup_complite_Send(0, 1, JobFinish::WhenDue); },
    [] { return NNetworkNpc::Npc_arbeit_reward_Send(0, 1); },
    [] { return NNetworkNpc::Npc_arbeit_equip_Send(0, 1); },
    [] { return NNetworkNpc::Npc_arbeit_unequip_Send(0, 1); },
    [] { return NNetworkNpc::Npc_research_list_Send(); },
    [] { return NNetworkNpc::Npc_research_start_Send(1, JobStart::Timed); },
    [] { return NNetworkNpc::Npc_research_complete_Send(JobFinish::WhenDue); },
    [] { return NNetworkSoldier::Soldier_List_Send(); },
    [] { return NNetworkSoldier::Soldier_Recruit_Send(1, 1, JobStart::Timed); },
    [] { return NNetworkSoldier::Soldier_Recruit_Complete_Send(JobFinish::WhenDue); },
    [] { return guild().Guild_Info_Send(); },
    [] { return guild().Guild_Create_Send("a", {}); },
    [] { return guild().Guild_Info_Update_Send({}); },
    [] { return guild().Guild_Chat_List_Send(1, 0); },
    [] { return guild().Guild_Search_Send(""); },
    [] { return guild().Guild_Join_Send(1); },
    [] { return guild().Guild_Cancel_Send(1); },
    [] { return guild().Guild_Request_Info_Send(); },
    [] { return guild().Guild_Request_User_Info_Send(); },
    [] { return guild().Guild_Accept_Send(1); },
    [] { return guild().Guild_Refuse_Send(1); },
    [] { return guild().Guild_Deport_Send(1); },
    [] { return guild().Guild_Leave_Send(); },
    [] { return guild().Guild_Breakup_Send(); },
    [] { return guild().Guild_Grade_Manage_Send({}, 1); },
    [] { return guild().Guild_Delegate_Send(1); },
    [] { return guild().Guild_Reward_List_Send(); },
    [] { return guild().Guild_Reward_Receive_Send(1, {}); },
    [] { return guild().Guild_Reward_Delete_Send(1, {}); },
    [] { return guild().Guild_Attend_Send(); },
    [] { return guild().Guild_Attend_Reward_Send(); },
    [] { return guild().Guild_LvUp_Start_Send(); },
    [] { return guild().Guild_LvUp_Complete_Send(); },
    [] { return guild().Guild_Goods_Contribute_Send({}, 1); },
    [] { return guild().Guild_Material_Contribute_Send(1, {}); },
    [] { return guild().Guild_Skill_LvUp_Start_Send(1); },
    [] { return guild().Guild_Skill_LvUp_Complete_Send(1); },
    [] { return guild().Guild_World_Map_Info_Send(); },
    [] { return guild().Accel_Support_Info_Send(); },
    [] { return guild().Accel_On_Support_Send(0); },
    [] { return world().World_Start_Move_Send(eWorld_Move::Attack, {}, {}); },
    [] { return world().World_raid_Attack_Move_Send(1, {}, {1}); },
    [] { return world().World_monster_Attack_Move_Send({}, {1}); },
    [] { return world().World_Collect_Start_Move_Send({}, {}); },
    [] { return world().World_Collect_Cancel_Send(1); },
    [] { return world().World_Start_Resources_Transport_Send(1, {}); },
    [] { return world().World_Move_Emoticon_Send(1, 1); },
    [] { return world().World_Muster_Attack_Send({}, {}, 1); },
    [] { return world().World_BackStreet_Muster_Send({}, {1}, 1); },
    [] { return world().World_School_Muster_Send({}, {}, 0); },
    [] { return world().World_Muster_Attack_Support_Send(1, {}); },
    [] { return world().World_Muster_Defense_Support_Send(1, {}); },
    [] { return world().World_Muster_Attack_List_Send(); },
    [] { return world().World_Muster_Defense_List_Send(); },
    [] { return world().World_Muster_Support_Refuse_Send(0, 1, 1); },
    [] { return world().World_Muster_Cancel_Send(1); },
    [] { return world().World_School_Occupy_Support_Send({}, {}); },
    [] { return world().World_School_Occupy_List_Send(); },
    [] { return world().World_School_Occupy_Info_Send(); },
    [] { return world().World_School_Return_Send(1, 1); },
    [] { return world().World_Load_Object_Send({}, {}); },
    [] { return world().Other_World_Load_Object_Send(1, {}, {}); },
    [] { return world().World_My_Object_List_Send(); },
    [] { return world().World_Avata_RePosition_Send({}); },
    [] { return world().World_Avata_RePosition_Random_Send(); },
    [] { return world().World_Access_Notice_Send({}, 1); },
    [] { return world().World_Access_Notice_List_Send(); },
    [] { return world().World_Bookmark_Info_Send(); },
    [] { return world().World_Bookmark_Register_Send(0, 1, 1, "a"); },
    [] { return world().World_Bookmark_Delete_Send(1); },
    [] { return world().World_Search_Send({}, 1, {}, {}); },
    [] { return world().World_Recon_Send({}); },
    [] { return world().World_School_Recon_Send({}); },
    [] { return world().World_Recon_BackStreet_Send({}); },
};

// Runs the table in one test with one game, three rounds for each entry. Of the effects that a
// reply has on the player only the gem balance is checked, and that only after an error; for the
// rest it is enough that the handlers get through the reply.
TEST(AccountRequests, EveryCommandHasARuleAndSurvivesAnyReply) {
  NetworkDriver game;
  game.loadGame();
  ScriptedServer server{game};
  NNetworkMgr::getInstancePtr()->setAccountBase("http://server/");
  auto& items = *ItemManager::getInstancePtr();
  // The book comes from the server's side, so a command name that only the client knows is found
  // out. It is used for looking up names; the rules themselves are not run here.
  const server::RuleBook rules = server::allRules();
  // An error reply opens with 1 where the two successes open with 0, followed by a result code and
  // a message.
  const std::string error = R"([1, 11, "too early"])";
  // It opens like a success, so the handlers go on to read the rest and meet strings, objects,
  // null and nested or empty arrays where they may expect numbers or rows. The numbers are awkward
  // too: -1.5 is negative and has a fraction, and 1e30 is beyond a 64-bit integer, whose largest
  // value is about 9.2e18.
  const std::string wrongTypes =
      R"([0, 0, [["x"], {"a": 1}, -1.5, [[]], 9, "y"], "z", {"b": []}, [null, 4], 1e30, true])";

  for (const auto send : kSends) {
    // The middle reply is a success with no data after its two numbers. It has to be spelled as a
    // std::string, because the list's element type is deduced and a bare literal between two
    // strings would not compile.
    for (const std::string& reply : {error, std::string{"[0, 0]"}, wrongTypes}) {
      // What some sends look at before they go out.
      items.SetCash(eCashType::Gem, 7777);
      // Both limits are set again in each round, since an earlier reply may have changed them.
      items.m_nCharInvenMax = items.m_nEquipInvenMax = 100;
      userInfo().level = 1;
      userInfo().guildId = 1;
      // An eleven-card summon is refused while this flag is set, so one that was answered in an
      // earlier round could otherwise make a later one return false.
      Common::getInstancePtr()->summonPending = false;
      game.moveClock(std::chrono::minutes{1});

      // No command would be waiting for an answer if the send returned false, so the test stops
      // here instead of going on. The message gives the entry's index, found by comparing function
      // pointers: the first entry is 0 and the one after it is 1.
      ASSERT_TRUE(send()) << "send number " << std::ranges::find(kSends, send) - kSends;
      // The name is taken from the command that reached the server, so the table needs no names of
      // its own.
      const std::string name = server.answer(reply).name;
      // A missing rule means that the client sends a name the server does not know. This check
      // does not stop the loop, so one run can show several such names.
      EXPECT_NE(rules.findCommand(name), nullptr) << name;
      // Read this as: if the reply was the error, the gems are still 7777. A success may change
      // the balance, so for the other two replies the left side is true and the amount is left
      // open.
      EXPECT_TRUE(reply != error || items.GetCash(eCashType::Gem) == 7777) << name;
      // Some results send a command of their own.
      for (game.step(3); server.hasCommand(); game.step(3)) server.answer(error);
    }
  }
  std::ignore = engine::diagnostics::take();  // The ids in those replies name no table rows.
}

}  // namespace
