/*
 * Checks the arithmetic behind recruiting: how many soldiers may be ordered, how slider percent
 * and count convert, and what an order costs.
 */
#include <gtest/gtest.h>

#include "school/services/model/recruit_count.h"

TEST(RecruitCount, TheMaximumIsTheBatchOrWhatTheCapacityStillHolds) {
  struct Case {
    int held;
    float capacity;
    float batch;
    int maximum;
  };
  const Case cases[] = {
      {0, 1000, 50, 50},    // room for a whole batch
      {980, 1000, 50, 20},  // only the rest of the capacity
      {1200, 1000, 50, 0},  // more held than the capacity
      {0, 1000, 50.9F, 50}, {0, 0, 50, 0},
  };
  // Fractions are cut, so a batch of 50.9 allows 50, and an overfull capacity gives 0 instead of a
  // negative number.
  for (const Case& c : cases)
    EXPECT_EQ(recruit::maximum(c.held, c.capacity, c.batch), c.maximum) << c.held << " " << c.capacity;
}

TEST(RecruitCount, TheSliderAndTheCountFollowEachOther) {
  EXPECT_EQ(recruit::sliderPercent(0, 0), 0);
  EXPECT_EQ(recruit::sliderPercent(20, 50), 40);
  EXPECT_EQ(recruit::sliderPercent(1, 3), 33);
  EXPECT_EQ(recruit::sliderPercent(60, 50), 100);
  EXPECT_EQ(recruit::countAt(40, 50), 20);
  // 99 percent of 50 is 49.5, cut to 49; only 100 percent reaches the maximum.
  EXPECT_EQ(recruit::countAt(99, 50), 49);
  EXPECT_EQ(recruit::countAt(100, 50), 50);
}

TEST(RecruitCount, CostsAreLoweredByTheBonusButNeverBelowOnePercent) {
  EXPECT_EQ(recruit::cost(30, 20, 0), 600);
  EXPECT_EQ(recruit::cost(30, 20, 10), 540);
  EXPECT_EQ(recruit::cost(7, 3, 50), 11);  // 10.5 rounds up
  // A bonus of 150 percent would turn the cost negative, so 1 percent of 600 remains.
  EXPECT_EQ(recruit::cost(30, 20, 150), 6);
  EXPECT_EQ(recruit::cost(30, 0, 10), 0);
}
