/*
 * Feeds the director frames of chosen length and checks what runs in them: updates, actions,
 * timers and posted tasks, in what order and with what delta time. The shared fixture keeps one
 * ticking node that records the deltas it is given, and a test compares those with the frame it
 * asked for. Time scale, fixed steps and pauses all show up as changes in that record.
 */
#include "engine/scene/director.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "engine/actions/actions.h"
#include "engine/core/game_thread.h"
#include "support/engine/driver.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class Ticker : public Node {
 public:
  explicit Ticker(std::function<void(float)> tick) : tick_(std::move(tick)) { scheduleUpdate(); }
  void update(float dt) override { tick_(dt); }

 private:
  std::function<void(float)> tick_;
};

class Stepping : public ::testing::Test {
 protected:
  /// The updates that a frame of this length brings.
  std::vector<float> stepsOf(Driver::Seconds frame) {
    driver.frame(frame);
    // The exchange empties the record, so the next call reports only updates that came after this
    // one.
    return std::exchange(steps, {});
  }

  // Declared before the driver and therefore destroyed after it, since the node's callback writes
  // here.
  std::vector<float> steps;
  Driver driver;
  Director& director = Director::instance();
  Node* node = driver.add<Ticker>([this](float dt) { steps.push_back(dt); });
};

// A ticker asks for updates in its constructor, so "early" precedes "late" although it ends up as
// its child.
TEST_F(Stepping, ActionsRunFirstThenUpdatesInOrderOfAskingThenTimers) {
  std::string order;
  const auto early = make<Ticker>([&](float) { order += "early "; });
  Node* late = driver.add<Ticker>([&](float) { order += "late "; });
  late->addChild(early);
  late->scheduleOnce("timer", 0, [&](float) { order += "timer "; });
  late->runAction(act::call([&] { order += "action "; }));
  node->unscheduleUpdate();
  driver.step();
  EXPECT_EQ(order, "action early late timer ");

  early->unscheduleUpdate();
  driver.step();
  EXPECT_EQ(order, "action early late timer late ");
}

// The running time ignores the scale: two frames of 1 s count as 2, even with the second frozen at
// zero.
TEST_F(Stepping, TheTimeScaleAppliesAndZeroStillUpdates) {
  director.scheduler().setTimeScale(0.5f);
  EXPECT_THAT(stepsOf(1s), ElementsAre(0.5f));
  director.scheduler().setTimeScale(0);
  EXPECT_THAT(stepsOf(1s), ElementsAre(0));
  EXPECT_EQ(director.runningTime(), 2);
}

TEST_F(Stepping, FixedStepsAccumulateAndDropTheSurplus) {
  constexpr float kStep = Director::kFixedStep * 1.3f;
  int brackets = 0;
  director.beforeUpdate = [&] { ++brackets; };
  director.afterUpdate = [&] { ++brackets; };
  director.scheduler().setTimeScale(1.3f);
  director.setFixedStep(true);

  // 60 ms holds 3.6 steps of a sixtieth, yet two run; the third is dropped and the remaining 10 ms
  // kept. Adding 5 ms gives 15, still too short, and 5 more gives 20, enough for one step.
  EXPECT_THAT(stepsOf(60ms), ElementsAre(kStep, kStep));
  EXPECT_THAT(stepsOf(5ms), IsEmpty());
  EXPECT_THAT(stepsOf(5ms), ElementsAre(kStep));
  EXPECT_NEAR(director.steppedTime(), 3.0 / 60, 1e-6);
  // Three steps with two callbacks apiece: the frame without a step calls neither.
  EXPECT_EQ(brackets, 6);

  driver.step(600);
  EXPECT_EQ(steps.size(), 600U);
}

TEST_F(Stepping, APauseStopsEverythingAndCostsNoTime) {
  director.pause();
  EXPECT_THAT(stepsOf(1s), IsEmpty());
  director.resume();
  // The first frame after resuming brings a delta of zero, however long it is.
  EXPECT_THAT(stepsOf(60s), ElementsAre(0));
  EXPECT_THAT(stepsOf(1s), ElementsAre(1));
  node->setPaused(true);
  EXPECT_THAT(stepsOf(1s), IsEmpty());
}

TEST_F(Stepping, ATimerKeepsItsPaceButDoesNotCatchUpInBursts) {
  int calls = 0;
  node->schedule("tick", 0.025f, [&](float) { ++calls; });
  // 61 frames last about 1.017 s, room for 40 intervals of 0.025 s. Restarting the interval at a
  // call would fire only every second frame, about 30 times.
  driver.step(61);
  EXPECT_EQ(calls, 40);
  driver.frame(10s);
  driver.frame(0s);
  EXPECT_EQ(calls, 41);
}

TEST_F(Stepping, TimersMayScheduleAndCancelTimers) {
  std::string heard;
  node->scheduleOnce("a", 1, [&](float) {
    // Both timers fall due in the same frame, so "b" must be dropped even then, and the new "a"
    // must survive the end of the one that is running.
    node->unschedule("b");
    node->scheduleOnce("a", 2, [&](float waited) { heard += fmt::format("again after {}", waited); });
  });
  node->schedule("b", 1, [&](float) { heard += "b"; });
  for (int second = 0; second < 5; ++second) driver.frame(1s);
  EXPECT_EQ(heard, "again after 2");
  EXPECT_FALSE(node->isScheduled("a"));
}

TEST_F(Stepping, PostedTasksRunInOrderOnTheGameThreadAFrameApart) {
  std::vector<int> heard;
  std::jthread worker([&, gameThread = std::this_thread::get_id(), work = game_thread::PendingWork()] {
    std::this_thread::sleep_for(20ms);
    // The thread id is copied because the task may outlive the worker's own closure.
    game_thread::post([&, gameThread] {
      EXPECT_EQ(std::this_thread::get_id(), gameThread);
      game_thread::post([&] { heard.push_back(2); });
      game_thread::post([&] { heard.push_back(3); });
      heard.push_back(1);
    });
  });
  driver.step();
  EXPECT_THAT(heard, ElementsAre(1));
  driver.step();
  EXPECT_THAT(heard, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace engine
