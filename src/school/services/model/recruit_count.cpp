/*
 * Does the recruitment sums as plain functions: how many soldiers fit, how slider and count
 * convert into each other, and the rounded-up cost.
 */
#include "school/services/model/recruit_count.h"

#include <algorithm>
#include <cmath>

namespace recruit {

int maximum(int held, float capacity, float batch) {
  const float free = std::max(capacity - static_cast<float>(held), 0.0F);
  const int wholeBatch = static_cast<int>(batch);
  return free >= static_cast<float>(wholeBatch) ? wholeBatch : static_cast<int>(free);
}

int sliderPercent(int count, int maximum) {
  if (maximum == 0) return 0;
  return static_cast<int>(std::min(100.0F, static_cast<float>(count) / static_cast<float>(maximum) * 100));
}

int countAt(float percent, int maximum) {
  return static_cast<int>(percent * static_cast<float>(maximum) * 0.01F);
}

int64_t cost(int perSoldier, int count, float bonusPercent) {
  // A bonus above 99 still leaves 1 %: 3 soldiers at 150 with a bonus of 120 cost 4.5, rounded up
  // to 5.
  const float share = std::max(1.0F, 100 - bonusPercent);
  return static_cast<int64_t>(std::ceil(share * static_cast<float>(perSoldier * count) * 0.01F));
}

}  // namespace recruit
