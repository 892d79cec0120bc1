#pragma once

#include "data/reply.h"

/// The commands of the quests, whose results go to `NAchieveQuestMgr`. Each send says whether its command was queued.
class NNetworkQuest {
 public:
  static bool Quest_List_Send();
  static bool Quest_Reward_Send(int questId, int step);
  /// A point reward is named by the points that it needs.
  static bool Quest_Point_Reward_Send(int pointValue);

 private:
  static void Quest_List_Resurt(Reply reply);
  static void Quest_Reward_Resurt(Reply reply);
  static void Quest_Point_Reward_Resurt(Reply reply);
};
