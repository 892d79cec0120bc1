/*
 * Sends the requests that fill the player's state at start-up or after a new login, split into
 * four waves. The caller names the wave, which is recorded in the network manager before its
 * requests go out. Later waves may rest on what earlier ones brought, so the order of the waves
 * matters. Guild membership and the kind of scene decide which requests some waves contain.
 */
#include "app/scenes/start_up_waves.h"

#include "battle/actors/manager/chemistry_mgr.h"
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
#include "player/quests/achieve_quest_mgr.h"
#include "shop/model/kept_receipts.h"

namespace {

bool isInGuild() {
  // A guild id of 0 means that the player has no guild.
  return userInfo().guildId != 0;
}

void sendFirstWave(WaveScene scene) {
  // Only a new login resets the quest manager here, and it does so before any request of the wave
  // is sent.
  if (scene == WaveScene::Relogin) NAchieveQuestMgr::getInstancePtr()->Init();
  NNetworkCommon::Card_Collection_Send();

  NNetworkStage::Stage_Clear_Info_Send();
  NNetworkStage::Chapter_Reward_info_Send();

  NNetworkNpc::Npc_list_Send();

  NNetworkItem::Jewel_Inven_Send();
  NNetworkItem::Food_Inven_Send();
  NNetworkSoldier::Soldier_List_Send();

  NNetworkNpc::Npc_arbeit_list_Send();
  NNetworkNpc::Npc_research_list_Send();

  NNetworkShop::Shop_list_Send();
  // Purchases paid for but not answered before.
  KeptReceipts::reportKept();

  NNetworkCommon::Market_List_Send();
  NNetworkCommon::Gift_Box_Info_Send();

  NNetworkMsg::Msg_List_Send();
}

void sendSecondWave() {
  NNetworkItem::ItemCard_Inven_Send();
  NNetworkItem::Comsume_Item_Inven_Send();
  NNetworkNpc::Npc_warehouse_list_Send();

  NNetworkArena::Arena_info_Send();
  auto& community = *NNetworkCommunity::getInstancePtr();
  // Members fetch the guild's data and its school occupation. Players without a guild fetch the
  // guild request information instead, so one of the two branches always adds to this wave.
  if (isInGuild()) {
    community.Guild_Info_Send();
    community.Guild_Chat_List_Send(userInfo().guildId, 0);
    community.Guild_Reward_List_Send();
    community.Accel_Support_Info_Send();

    NNetworkWorld::World_School_Occupy_List_Send();
    NNetworkWorld::World_School_Occupy_Info_Send();
  } else {
    community.Guild_Request_Info_Send();
  }
}

void sendThirdWave(WaveScene scene) {
  NNetworkWorld::World_Access_Notice_List_Send();

  NNetworkQuest::Quest_List_Send();

  NNetworkItem::CharCard_Inven_Send();
  // Attendance and gacha tickets are fetched by the loading scene only. A new login sends the rest
  // of this wave without them.
  if (scene == WaveScene::Loading) {
    NNetworkCommon::Attend_List_Send();
    NNetworkCommon::Gacha_Ticket_List_Send();
  }
}

void sendFourthWave() {
  // The third has brought the cards, whose grades set the chemistry levels.
  NChemistryMgr::getInstancePtr()->LoadData();
  // The muster lists, of attacks and of defences, are requested for guild members only. The
  // requests below go out for everyone, so this wave has commands even without a guild.
  if (isInGuild()) {
    NNetworkWorld::World_Muster_Attack_List_Send();
    NNetworkWorld::World_Muster_Defense_List_Send();
  }
  NNetworkWorld::World_My_Object_List_Send();

  NNetworkWorld::World_Bookmark_Info_Send();
}

}  // namespace

// The wave is recorded first, so that requests are sent under the right step, and skipEmptyWave
// comes last, when all the wave's requests have been made. At most one of the tests matches, so
// any other step sends nothing.
void sendStartUpWave(LoadingStep wave, WaveScene scene) {
  auto& network = *NNetworkMgr::getInstancePtr();
  network.setWaveStep(wave);
  if (wave == LoadingStep::FirstWave) sendFirstWave(scene);
  if (wave == LoadingStep::SecondWave) sendSecondWave();
  if (wave == LoadingStep::ThirdWave) sendThirdWave(scene);
  if (wave == LoadingStep::FourthWave) sendFourthWave();
  network.skipEmptyWave();
}
