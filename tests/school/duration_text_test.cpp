/*
 * Pins durationText at its edges: a negative time reads as zero, and hours run on past 24.
 */
#include <gtest/gtest.h>

#include "school/facilities/game_school_popup.h"

TEST(DurationText, NeverTurnsToDays) {
  EXPECT_EQ(durationText(-5), "00:00");
  EXPECT_EQ(durationText(3661), "01:01:01");
  EXPECT_EQ(durationText(172800), "48:00:00");
}
