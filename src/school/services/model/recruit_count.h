#pragma once

#include <cstdint>

/// How many soldiers one recruitment may take, and what they cost.
namespace recruit {

/// The batch, or what is left of the holding capacity when that is less; never below 0.
[[nodiscard]] int maximum(int held, float capacity, float batch);
/// Where the slider stands for a count: 0 to 100, and 0 when nothing can be recruited.
[[nodiscard]] int sliderPercent(int count, int maximum);
/// The count that a slider position gives.
[[nodiscard]] int countAt(float percent, int maximum);
/// Gold, stone or seconds for `count` soldiers, lowered by a bonus in percent that leaves at least 1 %.
[[nodiscard]] int64_t cost(int perSoldier, int count, float bonusPercent);

}  // namespace recruit
