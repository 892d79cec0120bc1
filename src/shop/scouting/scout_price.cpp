/*
 * A scout's price is a star price times a rarity factor, cut to whole gems.
 */
#include "shop/scouting/scout_price.h"

#include <array>

namespace {

constexpr std::array<float, 4> kRarityFactors{1.0f, 1.1f, 1.3f, 1.5f};
constexpr std::array<float, 6> kStarPrices{100, 200, 400, 700, 1000, 1500};

}  // namespace

int premiumScoutPrice(int rarity, int stars) {
  if (rarity < 0 || rarity >= static_cast<int>(kRarityFactors.size())) return 0;
  if (stars < 1 || stars > static_cast<int>(kStarPrices.size())) return 0;
  const float price = kRarityFactors[rarity] * kStarPrices[stars - 1];
  // 1.3f lies just under 1.3, so 700 times it stays below 910 and the cast gives 909.
  return static_cast<int>(price);
}
