#include "battle/screens/widgets/gauge_stack.h"

#include <algorithm>
#include <utility>
#include <vector>

using namespace engine;

namespace {

/// Between a lifted gauge and the one below it.
constexpr float kStackGap = 2;
constexpr float kHighestLift = 120;

}  // namespace

void stackGauges(std::span<StackedGauge> gauges) {
  std::vector<StackedGauge*> nearestFirst;
  nearestFirst.reserve(gauges.size());
  for (StackedGauge& gauge : gauges) {
    gauge.lift = 0;
    if (!gauge.box.empty()) nearestFirst.push_back(&gauge);
  }
  std::ranges::stable_sort(nearestFirst, std::ranges::less{}, [](const StackedGauge* gauge) {
    return std::pair{gauge->ground, gauge->order};
  });

  std::vector<Rect> placed;
  placed.reserve(nearestFirst.size());
  for (StackedGauge* gauge : nearestFirst) {
    Rect box = gauge->box;
    const auto firstMet = [&] {
      return std::ranges::find_if(placed, [&](const Rect& other) { return other.intersects(box); });
    };
    // Each step lifts the box above the one it meets, for good, so there is at most one step for each placed box.
    for (auto met = firstMet(); met != placed.end(); met = firstMet()) box.y = met->maxY() + kStackGap;
    if (box.y - gauge->box.y > kHighestLift) box = gauge->box;
    gauge->lift = box.y - gauge->box.y;
    placed.push_back(box);
  }
}
