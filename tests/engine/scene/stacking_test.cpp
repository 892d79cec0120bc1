#include "engine/scene/stacking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace engine {
namespace {

using testing::ElementsAreArray;

constexpr float kGap = 2;
constexpr float kHighest = 25;

struct Case {
  const char* what;
  std::vector<Rect> nearestFirst;
  std::vector<std::optional<float>> lifts;
  std::size_t fixed = 0;
  float deepestDrop = 0;
};

TEST(Stacking, TheNearestStaysAndThoseBehindRiseJustAboveOrAreLeftOut) {
  const std::vector<Case> cases{
      {"apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {0.f, 0.f}},
      {"one behind", {{0, 0, 10, 10}, {5, 4, 10, 10}}, {0.f, 8.f}},
      {"two behind climb in turn", {{0, 0, 10, 10}, {5, 4, 10, 10}, {2, 1, 10, 10}}, {0.f, 8.f, 23.f}},
      {"too high", {{0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}, {0, 0, 10, 10}}, {0.f, 12.f, 24.f, std::nullopt}},
      {"one left out takes no room", {{0, 0, 10, 40}, {0, 0, 10, 10}, {20, 0, 10, 10}}, {0.f, std::nullopt, 0.f}},
      {"an empty box", {{0, 0, 10, 10}, {0, 0, 0, 0}, {0, 5, 10, 10}}, {0.f, 0.f, 7.f}},
      // A sign under a button stays where it is painted, and a name meeting the sign rises over it.
      {"fixed boxes that meet", {{0, 0, 10, 10}, {5, 5, 10, 10}, {12, 6, 10, 4}}, {0.f, 0.f, 11.f}, 2},
      // A name beside a sign, with a button over the sign, goes under the sign.
      {"sinks under what it cannot rise over",
       {{0, 10, 10, 10}, {0, 24, 10, 30}, {0, 14, 10, 6}},
       {0.f, 0.f, -12.f},
       2,
       15},
      {"too deep to sink", {{0, 10, 10, 10}, {0, 24, 10, 30}, {0, 14, 10, 6}}, {0.f, 0.f, std::nullopt}, 2, 5},
  };
  for (const Case& each : cases) {
    EXPECT_THAT(stackUpwards(each.nearestFirst, kGap, kHighest, each.fixed, each.deepestDrop),
                ElementsAreArray(each.lifts))
        << each.what;
  }
}

}  // namespace
}  // namespace engine
