/*
 * Tests the arena's calculations on plain values: the winning rate, the open slots, the
 * countdowns, the tier change after a fight and the text of a point change. The current time and
 * the table rows are passed in, so no driver, clock or loaded table is needed. Most cases stand in
 * tables, and a failed check prints the input of its row.
 */
#include "arena/model/arena_standing.h"

#include <gtest/gtest.h>

#include <optional>

#include "arena/battle/arena_tier_change.h"
#include "arena/model/arena_records.h"
#include "data/records/arena.h"

namespace {

TEST(ArenaStanding, TheWinningRateIsRoundedDown) {
  // Two wins and one loss are 66.67 percent and show as 66%. No fights at all give 0% and not a
  // division by zero.
  const std::tuple<int, int, const char*> cases[] = {{7, 3, "70%"}, {0, 5, "0%"}, {2, 1, "66%"},
                                                     {3, 1, "75%"}, {0, 0, "0%"}, {5, 0, "100%"}};
  for (const auto& [wins, losses, text] : cases)
    EXPECT_EQ(winningRateText(wins, losses), text) << wins << "/" << losses;
}

TEST(ArenaStanding, PointsOpenTheSlotsInTwoSteps) {
  // A lock that is true is shut. The last value is the index of the first shut slot, counted from
  // 0, and so also the number of open ones: 5, 10 or 15. The steps lie at 2800 and 4600, where the
  // grade changes too.
  const std::tuple<int, bool, bool, int> cases[] = {{0, true, true, 5},
                                                    {2799, true, true, 5},
                                                    {2800, false, true, 10},
                                                    {4599, false, true, 10},
                                                    {4600, false, false, 15}};
  for (const auto& [points, first, second, shut] : cases) {
    const ArenaSlotLocks locks = ArenaSlotLocks::forPoints(points);
    EXPECT_EQ(locks.first, first) << points;
    EXPECT_EQ(locks.second, second) << points;
    EXPECT_EQ(locks.firstShutSlot(), shut) << points;
  }
}

TEST(ArenaStanding, ACountdownRunsToTheEndTimeAndNotFromWhatWasReceived) {
  constexpr int64_t kNow = 100000;
  // The two sources disagree on purpose: 950 seconds were received, but the end time is 900 away.
  // The received number grows old while the end time does not, so 900 of 1000, or 90 percent, is
  // right.
  const sArenaInfoTime week{.kind = ArenaPeriod::Week, .length = 1000, .secondsLeft = 950, .endTime = kNow + 900};
  const ArenaCountdown running = ArenaCountdown::of(&week, kNow);
  EXPECT_TRUE(running.running);
  EXPECT_EQ(running.remaining, 900);
  EXPECT_FLOAT_EQ(running.percent, 90);

  EXPECT_EQ(ArenaCountdown::of(&week, kNow + 5000).remaining, 0) << "never below 0";
  const sArenaInfoTime empty{.kind = ArenaPeriod::Week, .length = 0, .secondsLeft = 10, .endTime = kNow + 10};
  EXPECT_FLOAT_EQ(ArenaCountdown::of(&empty, kNow).percent, 0) << "a period of no length divides nothing";

  EXPECT_FALSE(ArenaCountdown::of(nullptr, kNow).running);
  // A season that arrives with no seconds left does not run, although its end time still lies 50
  // seconds ahead.
  const sArenaInfoTime offSeason{.kind = ArenaPeriod::Season, .length = 1000, .secondsLeft = 0, .endTime = kNow + 50};
  EXPECT_FALSE(ArenaCountdown::of(&offSeason, kNow).running);
}

// Fills the id, the name and the step of a row; the rest keeps its defaults.
DataArenaTier tier(uint32_t id, const char* name, int step) {
  DataArenaTier row;
  row.id = id;
  row.tierName = name;
  row.tierStep = step;
  return row;
}

TEST(ArenaResult, TheTierEffectFollowsTheTableOrderBestFirst) {
  // The ids carry the order, and a lower one is better. So bronze 1 with id 13 is above bronze 2
  // with id 14, and silver 3 with id 12 is above both although its step is the highest number.
  const DataArenaTier bronze1 = tier(13, "bronze", 1);
  const DataArenaTier bronze2 = tier(14, "bronze", 2);
  const DataArenaTier silver3 = tier(12, "silver", 3);
  const DataArenaTier master = tier(3, "master", 1);
  const DataArenaTier grandmaster = tier(1, "grandmaster", 1);
  const DataArenaTier legend = tier(2, "legend", 1);
  struct Case {
    const DataArenaTier* before;
    const DataArenaTier* after;
    ArenaTierChange::Kind kind;
    const char* action;
    const char* idle;
  };
  // Within a tier the action names the new step, as in "bronze_up_1_action"; between tiers it
  // names both tiers and no step. Master, grandmaster and legend share one idle animation, so a
  // move among them has no action and counts as no change, whatever the ids say.
  const Case cases[] = {
      {&bronze2, &bronze1, ArenaTierChange::Kind::Up, "bronze_up_1_action", "bronze_1_idle"},
      {&bronze1, &bronze2, ArenaTierChange::Kind::Down, "bronze_down_2_action", "bronze_2_idle"},
      {&bronze1, &silver3, ArenaTierChange::Kind::Up, "bronze_up_silver", "silver_3_idle"},
      {&silver3, &bronze1, ArenaTierChange::Kind::Down, "silver_down_bronze", "bronze_1_idle"},
      {&legend, &grandmaster, ArenaTierChange::Kind::None, "", "master_1_idle"},
      {&master, &legend, ArenaTierChange::Kind::None, "", "master_1_idle"},
      {&bronze1, &bronze1, ArenaTierChange::Kind::None, "", "bronze_1_idle"},
  };
  for (const Case& c : cases) {
    const ArenaTierChange change = ArenaTierChange::between(c.before, c.after);
    EXPECT_EQ(change.kind, c.kind) << c.before->id << " to " << c.after->id;
    EXPECT_EQ(change.actionName(), c.action) << c.before->id << " to " << c.after->id;
    EXPECT_EQ(change.idleName(), c.idle) << c.before->id << " to " << c.after->id;
  }
  // A missing row on either side gives no effect, so a caller need not check for null first.
  EXPECT_EQ(ArenaTierChange::between(nullptr, &bronze1).kind, ArenaTierChange::Kind::None);
  EXPECT_EQ(ArenaTierChange::between(&bronze1, nullptr).kind, ArenaTierChange::Kind::None);
}

TEST(ArenaResult, ThePointChangeShowsItsSign) {
  // A gain needs its plus written out, a loss brings its own minus, and 0 has no sign.
  EXPECT_EQ(pointChangeText(1000, 1020), "(+20)");
  EXPECT_EQ(pointChangeText(1000, 985), "(-15)");
  EXPECT_EQ(pointChangeText(1000, 1000), "(0)");
}

}  // namespace
