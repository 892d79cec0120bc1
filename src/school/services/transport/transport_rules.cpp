/*
 * Works out the tax and the limits of a transport as pure functions on the caller's values.
 */
#include "school/services/transport/transport_rules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

float transportTaxRate(float bonus) {
  return std::max(25.0F - bonus, 0.0F);
}

int transportTax(int amount, float rate) {
  return static_cast<int>(std::ceil(rate * 0.01F * static_cast<float>(amount)));
}

int transportMaximum(int64_t held, int limit, float rate) {
  const float heldFloat = static_cast<float>(held);
  // The tax share is rounded up and kept back: of 1000 held at a rate of 25, 1000 * 25 / 125 = 200
  // stays and 800 may go, whose tax is 200.
  const auto reserve = static_cast<int64_t>(std::ceil(rate * heldFloat / (rate + 100.0F)));
  return static_cast<int>(std::clamp<int64_t>(held - reserve, 0, std::max(limit, 0)));
}

// With {5, 5, 5, 5}, limit 18, active 0 and position 0, kind 0 is skipped, kinds 1 and 2 lose one
// each, and position ends at 3.
void reduceToLimit(TransportAmounts& amounts, int limit, int active, int& position) {
  int excess = std::accumulate(amounts.begin(), amounts.end(), 0) - limit;
  int idle = 0;  // steps without a unit taken: a guard for a limit that nothing can meet
  while (excess > 0 && idle < kTransportKinds) {
    const int kind = position % kTransportKinds;
    ++position;
    if (kind == active || amounts[static_cast<std::size_t>(kind)] == 0) {
      ++idle;
      continue;
    }
    --amounts[static_cast<std::size_t>(kind)];
    --excess;
    idle = 0;
  }
}
