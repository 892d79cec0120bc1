/*
 * Compares the tiers before and after a fight as the result screen shows them, and builds the
 * names of the matching animations from the outcome.
 */
#include "arena/battle/arena_tier_change.h"

#include <fmt/format.h>

#include "data/records/arena.h"

namespace {

/// The result screen knows no tier above master.
std::pair<std::string, int> shownTier(const DataArenaTier& tier) {
  // Both higher tiers collapse into one, so a move from grandmaster to legend compares as equal
  // and gives no change.
  if (tier.tierName == "grandmaster" || tier.tierName == "legend") return {"master", 1};
  return {tier.tierName, tier.tierStep};
}

}  // namespace

ArenaTierChange ArenaTierChange::between(const DataArenaTier* before, const DataArenaTier* after) {
  if (!before || !after) return {};
  ArenaTierChange change;
  std::tie(change.beforeName, change.beforeLevel) = shownTier(*before);
  std::tie(change.afterName, change.afterLevel) = shownTier(*after);
  if (change.beforeName == change.afterName && change.beforeLevel == change.afterLevel) return change;
  // The table is numbered best first.
  change.kind = static_cast<uint32_t>(before->id) < static_cast<uint32_t>(after->id) ? Kind::Down : Kind::Up;
  return change;
}

std::string ArenaTierChange::actionName() const {
  if (kind == Kind::None) return {};
  const char* way = kind == Kind::Up ? "_up_" : "_down_";
  // Within a tier the new step is named; between tiers only the two tier names are, so silver 3 to
  // gold 1 gives "silver_up_gold".
  if (afterName == beforeName) return fmt::format("{}{}{}_action", beforeName, way, afterLevel);
  return fmt::format("{}{}{}", beforeName, way, afterName);
}

std::string ArenaTierChange::idleName() const {
  return fmt::format("{}_{}_idle", afterName, afterLevel);
}

std::string pointChangeText(int before, int after) {
  const int change = after - before;
  // Only a gain needs its sign written, since a negative number brings its own.
  if (change > 0) return fmt::format("(+{})", change);
  return fmt::format("({})", change);
}
