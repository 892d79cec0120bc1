#pragma once

#include <vector>

#include "data/reply.h"
#include "registry/reward_type.h"
#include "server/store/record.h"

namespace server {

/// Something to be given (`User::grant`).
struct Reward {
  eReward type = eReward::None;
  /// The table row of a card, consumable, jewel and the like; 0 for a currency.
  int kind = 0;
  /// For a card, its grade.
  int amount = 0;

  /// From a list of [type, kind, amount], as the balance file writes rewards.
  [[nodiscard]] static std::vector<Reward> listFrom(Reply rows);
  /// From the three columns in which the tables write a reward: for a currency the first number is the amount.
  [[nodiscard]] static Reward fromTable(eReward type, int first, int second);
  /// For the rows that give those columns their usual names.
  [[nodiscard]] static Reward fromRow(const auto& row) {
    return fromTable(row.rewardType, row.rewardParam1, row.rewardParam2);
  }

  SERVER_FIELDS(type, kind, amount);
};

}  // namespace server
