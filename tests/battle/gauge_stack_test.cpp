/*
 * Checks how stackGauges lifts overlapping gauges, so that each one clears those of the fighters
 * in front of it. A smaller ground means a nearer fighter, whose gauge stays put. The lift is
 * written into the gauges themselves, and liftsOf reads it back in the order in which they were
 * given.
 */
#include "battle/screens/widgets/gauge_stack.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

/// A gauge 120 wide and 40 high, whose fighter stands at that height.
StackedGauge gaugeAt(float x, float y, float ground, uint32_t order = 0) {
  return {.box = {x, y, 120, 40}, .ground = ground, .order = order};
}

// Takes the gauges by value, because stackGauges writes into them and the table of cases is const.
std::vector<float> liftsOf(std::vector<StackedGauge> gauges) {
  stackGauges(gauges);
  std::vector<float> lifts;
  lifts.reserve(gauges.size());
  for (const StackedGauge& gauge : gauges) lifts.push_back(gauge.lift);
  return lifts;
}

}  // namespace

TEST(GaugeStack, TheNearestFighterKeepsItsGaugeAndThoseBehindRiseJustClear) {
  struct Case {
    const char* what;
    std::vector<StackedGauge> gauges;
    std::vector<float> lifts;
  };
  // A lifted gauge ends 2 above the top of the one below it. In the second case that is 320 + 40 +
  // 2 = 362, a lift of 62 from 300.
  const std::vector<Case> cases{
      {"apart", {gaugeAt(0, 300, 100), gaugeAt(200, 300, 150)}, {0, 0}},
      {"touching the one in front", {gaugeAt(0, 300, 150), gaugeAt(60, 320, 100)}, {62, 0}},
      {"in any order of drawing", {gaugeAt(60, 320, 100), gaugeAt(0, 300, 150)}, {0, 62}},
      {"three in a column", {gaugeAt(0, 300, 100), gaugeAt(10, 300, 120), gaugeAt(20, 300, 140)}, {0, 42, 84}},
      {"a tie by order", {gaugeAt(0, 300, 100, 2), gaugeAt(0, 300, 100, 1)}, {42, 0}},
      // The fourth would rise 126, and is left where it stands, and so is the fifth.
      {"a crowd too thick",
       {gaugeAt(0, 300, 100), gaugeAt(0, 300, 110), gaugeAt(0, 300, 120), gaugeAt(0, 300, 130), gaugeAt(0, 300, 140)},
       {0, 42, 84, 0, 0}},
      {"an empty box takes no room", {gaugeAt(0, 300, 100), {.box = {0, 300, 0, 0}, .ground = 50}}, {0, 0}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    EXPECT_EQ(liftsOf(each.gauges), each.lifts);
  }
}

// The same vector goes through both passes, so the second starts with the 42 left by the first and
// must not build on it.
TEST(GaugeStack, ALiftIsWorkedOutAfreshEachTime) {
  std::vector<StackedGauge> gauges{gaugeAt(0, 300, 150), gaugeAt(0, 300, 100)};
  stackGauges(gauges);
  ASSERT_EQ(gauges[0].lift, 42);
  gauges[0].box.x = 400;  // The fighter behind has walked away.
  stackGauges(gauges);
  EXPECT_EQ(gauges[0].lift, 0);
}
