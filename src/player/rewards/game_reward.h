#pragma once

#include <cstdint>
#include <string_view>

#include "registry/reward_type.h"

/// One reward, for display.
struct sGameReward {
  bool operator==(const sGameReward&) const = default;

  eReward type = eReward::None;
  int32_t kind = 0;    ///< Which consumable, ticket or material; for a card, its data id.
  int32_t amount = 0;  ///< For a card, its grade.
};

struct RewardTypeInfo {
  eReward type;
  std::string_view name;
  std::string_view icon;  ///< The sprite frame of reward cells and tooltips.
};

/// Null for a number that is no type of reward.
[[nodiscard]] const RewardTypeInfo* rewardTypeInfo(eReward type);
