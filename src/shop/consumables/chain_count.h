#pragma once

#include <cstdint>

/// How many pieces a chain popup starts at, and how many it allows.
struct ChainCount {
  bool operator==(const ChainCount&) const = default;

  int count = 0;
  int maximum = 0;
};

/// A speed-up of a job with `seconds` left beyond its free window, by pieces of `perPiece` seconds: it starts at the
/// pieces that do not overshoot and goes up to those that finish the job, but never beyond what is held. A piece
/// worth nothing allows none.
[[nodiscard]] ChainCount accelChainCount(int64_t seconds, int64_t perPiece, int held);
/// How many pieces the gems buy; none at a price of 0 or less.
[[nodiscard]] int buyChainMaximum(int64_t gems, int64_t price);
