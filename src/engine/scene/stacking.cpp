#include "engine/scene/stacking.h"

#include <algorithm>

namespace engine {

std::vector<std::optional<float>> stackUpwards(std::span<const Rect> nearestFirst, float gap, float highestLift,
                                               std::size_t fixed, float deepestDrop) {
  std::vector<std::optional<float>> lifts;
  lifts.reserve(nearestFirst.size());
  std::vector<Rect> placed;
  placed.reserve(nearestFirst.size());
  for (const Rect& start : nearestFirst) {
    if (start.empty() || lifts.size() < fixed) {
      if (!start.empty()) placed.push_back(start);
      lifts.emplace_back(0.f);
      continue;
    }
    Rect box = start;
    const auto firstMet = [&] {
      return std::ranges::find_if(placed, [&](const Rect& other) { return other.intersects(box); });
    };
    // Each step moves the box past the one it meets, for good, so there is at most one step for each placed box.
    for (auto met = firstMet(); met != placed.end(); met = firstMet()) box.y = met->maxY() + gap;
    if (box.y - start.y > highestLift) {
      box = start;
      for (auto met = firstMet(); met != placed.end(); met = firstMet()) box.y = met->y - gap - box.height;
      if (start.y - box.y > deepestDrop) {
        lifts.emplace_back();
        continue;
      }
    }
    placed.push_back(box);
    lifts.emplace_back(box.y - start.y);
  }
  return lifts;
}

}  // namespace engine
