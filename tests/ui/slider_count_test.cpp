/*
 * Checks the arithmetic that ties a slider's percent to a whole count between a lower bound and a
 * maximum. A percent is rounded to the nearest count, and the ball's own percent is then worked
 * out again from that count.
 */
#include "ui/framework/widgets/slider_count.h"

#include <gtest/gtest.h>

namespace {

struct PercentCase {
  int maximum;
  int percent;
  int count;
};

TEST(SliderCount, APercentPicksTheNearestCountAndTheBallSnapsToIt) {
  const PercentCase cases[] = {
      {3, 50, 2}, {3, 49, 1}, {3, 0, 0}, {3, 100, 3}, {4, 60, 2}, {1, 49, 0}, {1, 50, 1}, {200, 100, 200},
  };
  for (const auto& [maximum, percent, expected] : cases) {
    SliderCount count;
    count.reset(0, maximum);
    count.followPercent(percent);
    EXPECT_EQ(count.count(), expected) << maximum << " at " << percent;
  }
  // Half of 3 is 1.5, which rounds to 2, and the ball lands on 2/3, cut to 66. Following 55 gives
  // 1.65, again 2, so the second call reports no change.
  SliderCount three;
  three.reset(0, 3);
  EXPECT_TRUE(three.followPercent(50));
  EXPECT_FALSE(three.followPercent(55));
  EXPECT_EQ(three.percent(), 66);
  SliderCount four;
  four.reset(0, 4);
  four.followPercent(60);
  EXPECT_EQ(four.percent(), 50);
}

TEST(SliderCount, MinusAndPlusStayWithinTheirBounds) {
  SliderCount fromOne{1};
  fromOne.reset(0, 3);
  fromOne.minus();
  EXPECT_EQ(fromOne.count(), 1);
  fromOne.reset(1, 1);
  fromOne.minus();
  EXPECT_EQ(fromOne.count(), 1);
  fromOne.plus();
  EXPECT_EQ(fromOne.count(), 1);

  SliderCount fromZero;
  fromZero.reset(0, 4);
  fromZero.minus();
  EXPECT_EQ(fromZero.count(), 0);
  fromZero.reset(4, 4);
  fromZero.plus();
  EXPECT_EQ(fromZero.count(), 4);
}

TEST(SliderCount, AMaximumOfZeroKeepsTheCountAtZero) {
  SliderCount count{1};
  count.reset(5, 0);
  EXPECT_EQ(count.count(), 0);
  EXPECT_FALSE(count.followPercent(80));
  count.minus();
  count.plus();
  EXPECT_EQ(count.count(), 0);
  EXPECT_EQ(count.percent(), 0);
  // A negative maximum is held as 0.
  count.reset(2, -3);
  EXPECT_EQ(count.maximum(), 0);
}

}  // namespace
