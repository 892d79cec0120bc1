/*
 * Numbers the kinds of reward explicitly from 0 to 20, with a count that includes None.
 */
#pragma once

#include "registry/enums.h"

/// What a reward gives, in tables and replies.
enum class eReward {
  None = 0,
  Gem = 1,
  Gold = 2,
  Energy = 3,
  RedStone = 4,
  BlueStone = 5,
  YellowStone = 6,
  Character = 7,
  Item = 8,
  ConsumeItem = 9,
  RecommendTicket = 10,
  CharacterGachaTicket = 11,
  ItemGachaTicket = 12,
  PackageItem = 13,
  Jewel = 14,
  FoodIngredients = 15,
  Food = 16,
  WorldEnergy = 17,
  SkillMaterial = 18,
  SelectBox = 19,
  GachaTicket = 20,
};
// One more than GachaTicket, 20; a new last kind raises it.
inline constexpr int kRewardTypeCount = 21;
