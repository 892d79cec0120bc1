#pragma once

#include <cstdint>
#include <string>

/// The deck slots that a standing opens: 1 to 5 always, 6 to 10 from the expert points, 11 to 15 from the master
/// points.
struct ArenaSlotLocks {
  bool first = true;   ///< Over slots 6 to 10.
  bool second = true;  ///< Over slots 11 to 15.

  [[nodiscard]] static ArenaSlotLocks forPoints(int points);
  /// The slots that stay shut, from 0: 5, 10 or 15.
  [[nodiscard]] int firstShutSlot() const { return first ? 5 : second ? 10 : 15; }
};

/// "66%": the wins' share, rounded down; "0%" without a win.
[[nodiscard]] std::string winningRateText(int wins, int losses);

struct sArenaInfoTime;

/// Where a reward period stands now, from its end time.
struct ArenaCountdown {
  /// A period that is missing, or a season that is not running, counts as over.
  [[nodiscard]] static ArenaCountdown of(const sArenaInfoTime* timer, int64_t now);

  int64_t remaining = 0;  ///< Seconds, never below 0.
  float percent = 0;      ///< Of the period that is left; 0 for a period of no length.
  bool running = false;
};
