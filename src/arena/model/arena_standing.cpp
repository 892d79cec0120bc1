#include "arena/model/arena_standing.h"

#include <cmath>

#include <fmt/format.h>

#include "arena/model/arena_records.h"

ArenaSlotLocks ArenaSlotLocks::forPoints(int points) {
  if (points >= kArenaMasterPoints) return {false, false};
  if (points >= kArenaExpertPoints) return {false, true};
  return {};
}

std::string winningRateText(int wins, int losses) {
  if (wins <= 0 || wins + losses <= 0) return "0%";
  const float share = static_cast<float>(wins) / static_cast<float>(wins + losses);
  return fmt::format("{}%", static_cast<int>(std::floor(share * 100.0f)));
}
