/*
 * Runs the interface's timed actions on a driven clock and checks their values part way and at the
 * end. The fixture's play starts an action and passes the given time in one frame, so an expected
 * value can be worked out from the elapsed share of the duration. Several tests go on with the
 * same node, and the state left by one action is then the start of the next. The time texts and
 * the switch of a job to its free button are checked here too.
 */
#include <gmock/gmock.h>

#include "data/layout_content.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "support/engine/driver.h"
#include "ui/framework/actions/gauge_actions.h"
#include "ui/framework/actions/motion_actions.h"
#include "ui/framework/actions/text_actions.h"
#include "ui/framework/actions/timer_event_to.h"
#include "ui/framework/base/game_ui.h"

namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(TimeText, TurnsToDaysOnlyAfterTheTwentyFifthHourBegins) {
  using enum TimeForm;
  // Negative times read as zero. 90,000 seconds are 25 hours, the point where HoursOrDaysAndHours
  // changes to days, while Hours runs on to 48:00:00 and Minutes to 120:30.
  const std::tuple<int, TimeForm, const char*> cases[] = {{-5, HoursOrDaysAndHours, "00:00:00"},
                                                          {3599, HoursOrDaysAndHours, "00:59:59"},
                                                          {89999, HoursOrDaysAndHours, "24:59:59"},
                                                          {90000, HoursOrDaysAndHours, "1d 01h"},
                                                          {-1, Minutes, "00:00"},
                                                          {7230, Minutes, "120:30"},
                                                          {3661, HoursOrDays, "01:01:01"},
                                                          {90000, HoursOrDays, "1d"},
                                                          {-5, Hours, "00:00:00"},
                                                          {172800, Hours, "48:00:00"}};
  for (const auto& [seconds, form, expected] : cases) EXPECT_EQ(timeText(seconds, form), expected);
}

class TimedActions : public testing::Test {
 protected:
  /// Runs an action through its first step and then for that long.
  void play(Node* target, Action* action, Driver::Seconds time) {
    target->runAction(action);
    // This step starts the action without using up any of its duration, so one second into a
    // two-second action is its exact half.
    driver.step();
    driver.frame(time);
  }

  Driver driver;
  Node* node = driver.add<Node>();
};

TEST_F(TimedActions, TextsCountFromTheirStartToTheirEnd) {
  auto* text = driver.add<Text>();
  const auto bracketed = TextTimeTo::create(2.f, 90, false, TimeForm::Minutes);
  bracketed->brackets = true;
  // The order matters, as the cases share one text: the last action leaves the 500 of the case
  // before it standing until its end. The collect count starts at 10 - 4 = 6 and is at 8 halfway.
  // The remaining amount starts at 3,000 + 500, so halfway it reads 500 + 1,500.
  const std::tuple<Ref<Action>, const char*, const char*> cases[] = {
      {bracketed, "(00:45)", "(00:00)"},
      {TextNumberTo::create(2.f, 10.f, 0.f), "5", "0"},
      {TextMaxPerCollect::create(2.f, 4, 10), "8/10", "10/10"},
      {TextCollectRemain::create(2.f, 3000, 500), "2,000", "500"},
      {TextChangeAction::create(2.f, "done"), "500", "done"}};
  for (const auto& [action, halfway, end] : cases) {
    play(text, action, 1s);
    EXPECT_EQ(text->text(), halfway);
    driver.frame(1s);
    EXPECT_EQ(text->text(), end);
  }
  // The target here is no Text. The action must still run out and leave the node.
  play(node, TextNumberTo::create(1.f, 0.f, 5.f), 2s);
  EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(TimedActions, BarsStartWhereTheJobStandsAndLoopAtEachHundred) {
  auto* bar = driver.add<LoadingBar>();
  // With 30 of 120 seconds left the bar starts at (120 - 30) / 120, or 75. A total of 0 gives 0
  // instead of a division, and a negative remainder counts as done.
  for (const auto [remaining, total, start] : {std::array{30, 120, 75}, {30, 0, 0}, {-1, 120, 100}}) {
    CGameUI::RemainTimeProgress(bar, remaining, total);
    EXPECT_EQ(bar->percent(), start);
  }
  // The end is counted over several fillings: 250 stops at 50 in the third. An exact multiple such
  // as 200 is ambiguous, and the flag decides between a full bar and an empty one.
  for (const auto& [to, full, end] : {std::tuple{250.f, true, 50}, {200.f, true, 100}, {200.f, false, 0}}) {
    play(bar, LoadingGaugeToLoof::create(1.f, 30.f, to, full), 1s);
    EXPECT_EQ(bar->percent(), end);
  }
}

TEST_F(TimedActions, AJobTurnsFreeForItsLastTenMinutes) {
  loadLayoutContent();
  auto* screen = driver.add<CGameUI>();
  auto* group = screen->add<Node>();
  group->setPosition({400, 300});
  auto* bar = group->add<LoadingBar>();
  auto* time = group->add<Text>();
  auto* speedUp = group->add<Button>();
  auto* free = group->add<Button>();
  // The call that changes the buttons is not handed this one, so the test gives it its name, and a
  // size for the tap to land on.
  free->setName("button_acc_free");
  free->setContentSize({100, 50});
  bool finished = false;

  CGameUI::RemainTimeAction(time, 1000);
  screen->RemainTimeFreeChangeProgress(bar, 1000, 2000, time, speedUp, [&] { finished = true; });
  driver.step();
  // Of 1000 seconds, 600 are left after 400. This frame stops one second short of that, and the
  // next one goes one second past it.
  driver.frame(399s);
  EXPECT_TRUE(speedUp->isVisible() && !free->isVisible());
  driver.frame(2s);
  EXPECT_FALSE(speedUp->isVisible() || bar->isVisible());
  driver.tap(free);
  EXPECT_EQ(time->text(), "Free");
  EXPECT_TRUE(finished);

  // Starting again with nothing left must undo the free state that the first run left on the same
  // widgets.
  screen->RemainTimeFreeChangeProgress(bar, 0, 2000, time, speedUp, {});
  driver.step();
  EXPECT_TRUE(speedUp->isVisible() && bar->isVisible() && !free->isVisible());
}

TEST_F(TimedActions, TheTimerTicksInRealTimeAndEndsOneIntervalLate) {
  constexpr int kEnd = -1;
  std::vector<int> heard;
  const auto timer = [&](float duration, float interval) {
    return TimerEventTo::create(
        duration, interval, [&](int tick) { heard.push_back(tick); }, [&] { heard.push_back(kEnd); });
  };
  // Four intervals of 0.25 fit into 1.1 real seconds. On the halved clock only 0.55 would have
  // passed, enough for two.
  Director::instance().scheduler().setTimeScale(0.5f);
  node->runAction(timer(1, 0.25f));
  driver.run(1.1s);
  EXPECT_THAT(heard, ElementsAre(0, 1, 2, 3));
  // Tick 4 is the fifth interval, beyond the duration of 1, and the end is heard after it.
  driver.frame(3s);
  driver.frame(3s);
  EXPECT_THAT(heard, ElementsAre(0, 1, 2, 3, 4, kEnd));

  heard.clear();
  // An interval of 0 gives one tick and the end within a single step.
  node->runAction(timer(1, 0));
  driver.step();
  EXPECT_THAT(heard, ElementsAre(0, kEnd));
}

TEST_F(TimedActions, ScalesOvershootAndSettle) {
  // The scale follows the sine of the angle, divided by the sine of the last angle so that it ends
  // at 1. After 0.9 of 1.1 seconds the angle is 90 degrees: 1 / sin 110° = 1.064.
  play(node, ScaleToSin::create(1.1f, 0.f, 110.f, 1.f), 0.9s);
  EXPECT_NEAR(node->scaleX(), 1.064, 0.001);
  driver.frame(1s);
  EXPECT_EQ(node->scaleX(), 1);
  // The sine of 180 degrees is zero and cannot be divided by, so the peak at 90 degrees is the
  // plain 2.
  play(node, ScaleToSin::create(1.f, 0.f, 180.f, 2.f), 0.5s);
  EXPECT_EQ(node->scaleX(), 2);

  // The last action is only half done and would go on writing the scale beside the next one.
  node->stopAllActions();
  // Four legs of 0.25 seconds run between 1 and 2. At 0.375 the second leg is half way down, at
  // 1.5, and the fourth ends at 1.
  play(node, ScaleAction::create(1.f, 1.f, 2.f, 4), 0.375s);
  EXPECT_NEAR(node->scaleX(), 1.5, 0.001);
  driver.frame(1s);
  EXPECT_EQ(node->scaleX(), 1);
}

TEST_F(TimedActions, MovesEndWhereTheyShould) {
  // Four shakes share the second, so 0.1 falls into the first, at +5, and 0.35 into the second, at
  // -5. The node ends where it began.
  play(node, ShakeAction::create(1.f, Vec2{5, 0}, 4), 0.1s);
  EXPECT_EQ(node->position().x, 5);
  driver.frame(0.25s);
  EXPECT_EQ(node->position().x, -5);
  driver.frame(1s);
  EXPECT_EQ(node->position(), Vec2{});

  const auto fling = WorldFadeMove::create(0.3f, Vec2{150, -150});
  fling->limits = {.top = 100, .bottom = -200, .right = 300, .left = -400};
  play(node, fling, 1s);
  driver.step();
  EXPECT_NEAR(node->position().x, 150, 0.01);
  // The same action runs again from (150, -150). It would reach (300, -300), but the bottom limit
  // holds y at -200.
  node->runAction(fling);
  driver.run(1s);
  EXPECT_EQ(node->position(), (Vec2{300, -200}));

  // The weak reference lets the test see that the node is gone after the move. Half way along the
  // curve x is 3/8 · 80 + 1/8 · 80 = 40 and y is 2 · 3/8 · 80 = 60.
  const Weak<Node> flier = driver.add<Node>();
  play(flier, MoveToBezie::create(1.f, MoveToBezie::Points{{{0, 80}, {80, 80}, {80, 0}}}, false), 0.5s);
  EXPECT_EQ(flier->position(), (Vec2{40, 60}));
  driver.frame(1s);
  EXPECT_FALSE(flier);
}

}  // namespace
