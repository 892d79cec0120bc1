#pragma once

#include <vector>

#include "data/reply.h"
#include "registry/ids.h"
#include "registry/result_code.h"

enum class ArenaPeriod;
enum class ArenaResult;

/// The arena's commands, whose replies fill `ArenaManager`. Each send says whether its command was queued.
class NNetworkArena {
 public:
  /// By slot; 0 for an empty one.
  static bool Arena_deck_Send(const std::vector<CardId>& deck);
  /// A match that is found starts at once.
  static bool Arena_matching_Send();
  static bool Arena_start_Send(UserId opponent);
  static bool Arena_end_Send(UserId opponent, int session, ArenaResult result);
  /// The lists have the types 1 to 3.
  static bool Arena_ranking_Send(int type);
  static bool Arena_ranking_detail_Send(UserId opponent);
  static bool Arena_reward_Send(ArenaPeriod type);
  static bool Arena_info_Send();

 private:
  static void Arena_deck_Resurt(Reply reply);
  static void Arena_matching_Resurt(ResultCode code, Reply reply);
  static void Arena_start_Resurt(ResultCode code, Reply reply);
  static void Arena_end_Resurt(Reply reply);
  static void Arena_ranking_Resurt(ResultCode code, Reply reply, int listIndex);
  static void Arena_ranking_detail_Resurt(Reply reply);
  static void Arena_reward_Resurt(Reply reply);
  static void Arena_info_Resurt(Reply reply);
};
