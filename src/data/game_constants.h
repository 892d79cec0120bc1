#pragma once

#include <json/forwards.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

/// The "Game" object of the constants file.
struct DataGame {
  void Parsing(const Json::Value& json);

  int32_t decreaseHpTime = 0;
  int32_t increaseHpActionSuccess = 0;
  int32_t decreaseHpActionFail = 0;
  int32_t increaseHpDrinkSmall = 0;
  int32_t increaseHpDrinkBig = 0;
  float increasePercentCoin = 0;
  float increasePercentExp = 0;
};

/// The numeric constants of the data file "FILE_SYSTEM". A missing key reads as 0. Start-up does not load them.
struct DataSystem : DataGame {
  /// False when the file cannot be read.
  bool Load();
  /// Appends to the two lists, and sets everything else.
  void Parsing(const Json::Value& json);

  float pixelRate = 0;
  float npcJumpToX = 0;
  float npcJumpHeightMin = 0;
  float npcJumpHeightRange = 0;
  float npcJumpDuration = 0;
  float npcDeadSlideLength = 0;
  float npcDeadSlideDuration = 0;
  float bossDamageBackToX = 0;
  float bossDamageBackDuration = 0;
  float bossAttackJumpToX = 0;
  float bossAttackJumpHeight = 0;
  float bossAttackJumpDuration = 0;
  glm::vec2 gameCameraOffset{};
  glm::vec2 gameBackGroundOffset{};
  float comboInputLimitTime = 0;
  float attackDelayTime = 0;
  float heroBaseSpeed = 0;
  uint32_t coinDropitemUid = 0;
  uint32_t starDropitemUid = 0;
  std::vector<uint32_t> buyItemList;
  std::vector<uint32_t> buyCharList;
  float charDropCoinCountUpPercent = 0;
  float heroMaxAbilityHp = 0;
  float heroMaxAbilityActionLength = 0;
  float heroMaxAbilityFeverTime = 0;
  float heroMaxAbilityCoinPlus = 0;
  float heroMaxAbilityStarPlus = 0;
  float heroMaxAbilityDistanceSuperPower = 0;
  uint32_t heroMaxGrade = 0;
  uint32_t maxViewZEnergy = 0;
};
