/*
 * Sends the quest commands and passes the replies to the quest manager. A list is only loaded,
 * while a claimed reward also raises QuestsChanged once its data is stored.
 */
#include "net/requests/account/network_quest.h"

#include "events/layer_event_mgr.h"
#include "net/connection/net_user_info.h"
#include "net/requests/request.h"
#include "player/quests/achieve_quest_mgr.h"

bool NNetworkQuest::Quest_List_Send() {
  return Request{CommandId::QuestList}.send(Quest_List_Resurt);
}

void NNetworkQuest::Quest_List_Resurt(Reply reply) {
  // The first entry of the list is the id of its owner. A list for another user is dropped whole,
  // so the quests already loaded stay as they are.
  if (reply[2][0].as<UserId>() == userInfo().userId) NAchieveQuestMgr::getInstancePtr()->LoadQuestListData(reply[2]);
}

bool NNetworkQuest::Quest_Reward_Send(int questId, int step) {
  return Request{CommandId::QuestReward}.set("quest_uid", questId).set("lv", step).send(Quest_Reward_Resurt);
}

void NNetworkQuest::Quest_Reward_Resurt(Reply reply) {
  NAchieveQuestMgr::getInstancePtr()->LoadQuestReward(reply[2]);
  LayerEventMgr::RunLayerEventUnit(EventId::QuestsChanged);
}

bool NNetworkQuest::Quest_Point_Reward_Send(int pointValue) {
  return Request{CommandId::QuestPointReward}.set("type", pointValue).send(Quest_Point_Reward_Resurt);
}

void NNetworkQuest::Quest_Point_Reward_Resurt(Reply reply) {
  NAchieveQuestMgr::getInstancePtr()->LoadQuestPointReward(reply[2]);
  LayerEventMgr::RunLayerEventUnit(EventId::QuestsChanged);
}
