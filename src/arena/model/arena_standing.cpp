/*
 * Turns points, records and timers into values ready for display, without keeping any state.
 */
#include "arena/model/arena_standing.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "arena/model/arena_records.h"

ArenaSlotLocks ArenaSlotLocks::forPoints(int points) {
  if (points >= kArenaMasterPoints) return {false, false};
  // The order is first, second: 2800 points open slots 6 to 10 and keep 11 to 15 shut.
  if (points >= kArenaExpertPoints) return {false, true};
  return {};
}

std::string winningRateText(int wins, int losses) {
  if (wins <= 0 || wins + losses <= 0) return "0%";
  const float share = static_cast<float>(wins) / static_cast<float>(wins + losses);
  // 2 wins and 1 loss give 66.67, shown as "66%".
  return fmt::format("{}%", static_cast<int>(std::floor(share * 100.0f)));
}

ArenaCountdown ArenaCountdown::of(const sArenaInfoTime* timer, int64_t now) {
  if (!timer) return {};
  if (timer->kind == ArenaPeriod::Season && timer->secondsLeft == 0) return {};
  ArenaCountdown countdown{.remaining = std::max<int64_t>(0, timer->endTime - now), .running = true};
  if (timer->length > 0) {
    // 302400 seconds left of 604800 give 50.
    countdown.percent = static_cast<float>(countdown.remaining) / static_cast<float>(timer->length) * 100.0f;
  }
  return countdown;
}
