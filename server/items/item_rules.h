#pragma once

#include "data/records/supplies.h"
#include "server/items/items.h"
#include "server/rules.h"
#include "server/school/school.h"

// What the items' files of rules share.
namespace server {

void addBuffRules(RuleBook& rules);
void addConsumableRules(RuleBook& rules);
void addJewelRules(RuleBook& rules);
void addFoodRules(RuleBook& rules);

/// The tables give times in minutes.
[[nodiscard]] constexpr int secondsIn(int minutes) {
  return minutes * 60;
}

/// Starts the buff that a consumable or a food gives.
const Buff& startBuffOf(User& user, const DataConsumeItem& item);
/// [kind, value, period, remaining seconds]
[[nodiscard]] Json::Value buffRow(const Game& game, const Buff& buff);
/// [id, count] for the cooked food in the bag, or for the other consumables.
[[nodiscard]] Json::Value consumableRows(User& user, bool food);

}  // namespace server
