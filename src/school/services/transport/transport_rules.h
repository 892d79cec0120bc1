#pragma once

#include <array>
#include <cstdint>

// The figures of a transport to a guild mate, as the server charges them: a tax on top of each amount, and a limit
// on the sum of the four.

inline constexpr int kTransportKinds = 4;
using TransportAmounts = std::array<int, kTransportKinds>;

/// The tax in percent: 25 less the bonus, never below 0.
[[nodiscard]] float transportTaxRate(float bonus);
/// What one amount costs on top of itself.
[[nodiscard]] int transportTax(int amount, float rate);
/// The most of a holding that may go, with its tax paid from the same holding, and never past the limit.
[[nodiscard]] int transportMaximum(int64_t held, int limit, float rate);
/// Takes single units off the resources other than the active one, in turn from `position`, until the sum is within
/// the limit. `position` ends one past the last resource reduced.
void reduceToLimit(TransportAmounts& amounts, int limit, int active, int& position);
