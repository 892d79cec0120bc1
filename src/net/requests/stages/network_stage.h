#pragma once

#include <cstdint>

#include "data/reply.h"
#include "registry/ids.h"

/// The stage being played, and what the last clear paid. Zero means none.
struct sNetStageInfo {
  /// Forgets the pay and keeps the session.
  void RewardInit() { *this = {.nGameSessionId = nGameSessionId}; }
  /// Reads [player experience, card experience, gold, [stone kind, stones]].
  void SetReward(Reply reward);
  /// Reads [gold, character row, equipment row], and puts the cards into the inventory.
  void SetBonus(Reply bonus);

  uint32_t nGameSessionId = 0;
  uint32_t nUserExp = 0;
  uint32_t nCardExp = 0;
  uint32_t nGold = 0;
  uint32_t nStoneKind = 0;
  uint32_t nStoneCount = 0;
  uint32_t nBonusGold = 0;
  uint32_t nBonusCardId = 0;
  uint32_t nBonusCardGrade = 0;
  uint32_t nBonusItemId = 0;
  uint32_t nBonusItemGrade = 0;
};

/// The commands of the story stages, in the mode of `GameStatic::m_nStageMode` at the time of sending.
/// Each send says whether its command was queued.
class NNetworkStage {
 public:
  static NNetworkStage* getInstancePtr();

  static bool Stage_Clear_Info_Send();
  /// A stage that is not open yet gives an error box instead.
  bool Stage_Start_Send(StageId stage);
  bool Stage_Reward_Send(int stars, int monstersKilled);
  static bool Chapter_Reward_info_Send();
  /// `stars` is the total that the box asks for.
  static bool Chapter_Reward_Send(int chapter, int stars);

  sNetStageInfo m_StageInfo;

 private:
  NNetworkStage() = default;

  static void Stage_Clear_Info_Resurt(Reply reply);
  void Stage_Start_Resurt(Reply reply);
  void Stage_Reward_Resurt(Reply reply);
  static void Chapter_Reward_info_Resurt(Reply reply);
  static void Chapter_Reward_Resurt(Reply reply, bool hard, int chapter, int stars);
};
