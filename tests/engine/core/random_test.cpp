/*
 * Pins the numbers drawn from a fixed seed and the ends of integer ranges.
 */
#include "engine/core/random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace engine {
namespace {

// Replays depend on these very mappings. This seed draws 3499211612, 581869302, 3890346734 and 3586334585.
TEST(Random, ASeedGivesTheSameValuesEverywhere) {
  Random random(5489);
  EXPECT_EQ(random.unit(), static_cast<float>(3499211612 / 0x1p32));
  // The first draw gives the low 32 bits, the second the high ones.
  EXPECT_EQ(random.unitDouble(), (581869302 + 3890346734 * 0x1p32) / 0x1p64);
  // 3586334585 / 2^32 is about 0.83501; times 1001 possible values that is 835.8, cut to 835.
  EXPECT_EQ(random.integer(0, 1000), 835);
}

TEST(Random, IntegersIncludeBothEndsOfAnyRange) {
  Random random(1);
  std::set<int> seen;
  // The bounds may come in either order.
  for (int draw = 0; draw < 200; ++draw) seen.insert(random.integer(1, -2));
  EXPECT_THAT(seen, ::testing::ElementsAre(-2, -1, 0, 1));
  EXPECT_EQ(random.integer(7, 7), 7);
  EXPECT_NE(random.integer(INT_MIN, INT_MAX), random.integer(INT_MIN, INT_MAX));
}

}  // namespace
}  // namespace engine
