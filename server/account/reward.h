#pragma once

#include <optional>
#include <vector>

#include "data/reply.h"
#include "registry/cash_type.h"
#include "registry/reward_type.h"
#include "server/account/bag.h"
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

/// The purse that a reward fills, when it is a currency or a summon ticket.
[[nodiscard]] std::optional<eCashType> currencyOf(const Reward& reward);
/// The pocket of the bag that a reward of this type fills, when it is a thing that the bag counts.
[[nodiscard]] std::optional<Pocket> pocketOf(eReward type);

}  // namespace server
