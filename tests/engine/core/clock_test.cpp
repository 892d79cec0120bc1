/*
 * Checks that a clock keeps the system's time plus what it is advanced by, can be frozen, and
 * converts dates by its own UTC offset.
 */
#include "engine/core/clock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(Clock, FollowsTheSystemUntilItIsFrozen) {
  Clock clock;
  clock.advance(1h);
  EXPECT_NEAR(clock.now() - std::time(nullptr), 3600, 5);

  clock.freezeAt(1000);
  // 1000 s and 1999 ms make 1001.999 s, which now() cuts to 1001.
  clock.advance(1999ms);
  EXPECT_EQ(clock.now(), 1001);
  EXPECT_EQ(clock.nowMilliseconds(), 1'001'999);
}

TEST(Clock, TheCalendarFollowsTheInjectedZone) {
  constexpr int64_t kNewYearsEve = 1735675200;  // 31 December 2024, 20:00 UTC
  Clock clock;
  clock.setUtcOffset(9h);
  EXPECT_EQ(clock.format(kNewYearsEve, "%a %Y-%m-%d %H:%M"), "Wed 2025-01-01 05:00");

  // Hour 24 of 1 January is midnight of the 2nd, 19 hours after 05:00.
  std::tm nextMidnight = clock.localTime(kNewYearsEve);
  nextMidnight.tm_hour = 24;
  EXPECT_EQ(clock.fromLocalTime(nextMidnight), kNewYearsEve + int64_t{19} * 3600);
}

}  // namespace
}  // namespace engine
