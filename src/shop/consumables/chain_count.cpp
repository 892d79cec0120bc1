/*
 * Computes the start and upper limit of the chain sliders.
 */
#include "shop/consumables/chain_count.h"

#include <algorithm>

// For 150 seconds and pieces of 60, it starts at 2 and allows 3; with 2 held, both become 2.
ChainCount accelChainCount(int64_t seconds, int64_t perPiece, int held) {
  if (perPiece <= 0 || seconds <= 0) return {};
  const auto count = static_cast<int>(seconds / perPiece);
  ChainCount chain{count, count + (seconds % perPiece != 0 ? 1 : 0)};
  if (held < chain.maximum) chain = {std::max(held, 0), std::max(held, 0)};
  return chain;
}

int buyChainMaximum(int64_t gems, int64_t price) {
  if (price <= 0 || gems <= 0) return 0;
  return static_cast<int>(gems / price);
}
