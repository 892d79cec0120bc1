/*
 * Checks the timing of actions by running them on a node and moving the driver's clock by hand.
 * Probes and notes write to one shared journal, so a single string shows which steps ran, in what
 * order and with what progress. start() must come before the timed frames, because its step of no
 * length begins the action at progress 0.
 */
#include "engine/actions/actions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/engine/driver.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

/// Writes down every step that it gets.
class Probe : public IntervalAction {
 public:
  Probe(float duration, std::string& journal) : IntervalAction(duration), journal_(journal) {}

  void startWithTarget(Node* node) override {
    IntervalAction::startWithTarget(node);
    journal_ += "[";
  }
  // Progress is written with two significant digits and a space on either side, which explains the
  // double spaces in the expected strings.
  void update(float t) override { journal_ += fmt::format(" {:.2g} ", t); }
  void stop() override {
    journal_ += "]";
    IntervalAction::stop();
  }

 private:
  std::string& journal_;
};

class Actions : public ::testing::Test {
 protected:
  act::Timed probe(float duration) { return make<Probe>(duration, journal); }
  act::Timed note(const std::string& words) {
    // The words are copied into the callback, since it runs after note() has returned.
    return act::call([this, words] { journal += words; });
  }
  /// Runs the action and gives it its first step, which takes no time.
  void start(Action* action) {
    node->runAction(action);
    driver.step();
  }

  // The journal is declared before the driver and the node so that it is destroyed after them;
  // probes keep a reference to it.
  std::string journal;
  Driver driver;
  Ref<Node> node = driver.add<Node>();
};

TEST_F(Actions, GoFromZeroToExactlyOneAndThenStop) {
  start(probe(1));
  driver.frame(0.25s);
  EXPECT_EQ(node->runningActionCount(), 1);
  // The frame overshoots the end by far, but progress is capped at 1.
  driver.frame(5s);
  EXPECT_EQ(journal, "[ 0  0.25  1 ]");
  EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Actions, GetNoStopStepWhenStoppedEarly) {
  start(probe(1));
  start(act::sequence({probe(1), note("never")}));
  journal.clear();
  // stopAllActions drops the actions without calling their stop(), so no closing bracket is
  // written.
  node->stopAllActions();
  driver.frame(5s);
  EXPECT_EQ(journal, "");
}

TEST_F(Actions, ACountdownOfWeeksStillAdvancesByTheFrame) {
  // Near two million a float moves in steps of 0.125, so adding a sixtieth of a second to such a
  // clock would change nothing.
  start(act::sequence({act::delay(2'000'000), note("done")}));
  driver.frame(1'999'999s);
  driver.run(0.5s);
  EXPECT_EQ(journal, "");
  driver.run(0.6s);
  EXPECT_EQ(journal, "done");
}

TEST_F(Actions, ASequenceCarriesTimeOverAndSkipsNothing) {
  // The probe ends at 1 s, the notes come at 2 s and 3 s, and the last probe has had 0.5 s when
  // the first frame ends. It therefore starts at 0.5 without a step at 0.
  start(act::sequence({note("a"), probe(1), act::repeat(act::sequence({act::delay(1), note("b")}), 2), probe(1)}));
  driver.frame(3.5s);
  driver.frame(1s);
  EXPECT_EQ(journal, "a[ 0  1 ]bb[ 0.5  1 ]");
}

TEST_F(Actions, PartsRunTogetherAndEndEachInTheirOwnTime) {
  // After 2 s the short probe has ended and the long one is at 0.5, which easing turns into 0.25.
  start(act::together({probe(1), act::eased(probe(4), ease::in)}));
  driver.frame(2s);
  driver.frame(2s);
  EXPECT_EQ(journal, "[[ 0  0  1 ] 0.25  1 ]");
}

TEST_F(Actions, AnEndlessLoopKeepsItsPace) {
  start(act::forever(act::sequence({act::delay(0.25f), note("x")})));
  // The frames add up to 5.1 s, enough for 20 rounds of 0.25 s. Losing the excess time in each
  // round would stretch it to 0.3 s and give only 17.
  for (int frame = 0; frame < 51; ++frame) driver.frame(0.1s);
  EXPECT_EQ(journal.size(), 20U);
}

TEST_F(Actions, ACallbackMayReplaceTheActionsOfItsNode) {
  const auto replace = act::call([this] {
    node->stopAllActions();
    node->runAction(act::moveTo(1, {0, 50}));
  });
  // The callback removes the very loop that is calling it. The step under way still reaches the
  // first note, but the loop is not continued, so "a" appears once and the new move decides the
  // final position.
  start(act::forever(act::sequence({act::delay(1), replace, note("a"), act::moveBy(1, {100, 0}), note("never")})));
  for (int frame = 0; frame < 4; ++frame) driver.frame(1.5s);
  EXPECT_EQ(journal, "a");
  EXPECT_EQ(node->position(), (Vec2{0, 50}));
  EXPECT_EQ(node->runningActionCount(), 0);
}

TEST_F(Actions, StockActionsPassTheirMidpointAndEndExactly) {
  const auto x = [](const Node& each) { return each.position().x; };
  const auto y = [](const Node& each) { return each.position().y; };
  // The expected values follow from the start state set in the loop. The jump passes 20 + 100 =
  // 120, the curve (10 + 3 * 90 + 3 * 90 + 30) / 8 = 72.5, and rotateTo goes the short way from
  // 350 through 0 to 10, while rotateBy keeps counting past 360.
  const struct {
    const char* name;
    act::Timed action;
    std::function<float(const Node&)> read;
    float halfway;
    float end;
  } cases[] = {
      {"moveTo", act::moveTo(2, {0.1f, 0}), x, 5.05f, 0.1f},
      {"moveBy", act::moveBy(2, {30, 0}), x, 25, 40},
      {"jumpTo", act::jumpTo(2, {0, 30}, 100, 1), y, 120, 30},
      {"dip", act::jumpBy(2, {}, -40, 3), y, -30, 10},
      {"instant jump", act::jumpBy(0, {0, 5}, 40, 1), y, 15, 15},
      {"bezierTo", act::bezierTo(2, {0, 90}, {0, 90}, {0, 30}), y, 72.5f, 30},
      {"scaleTo", act::scaleTo(2, 1, 4), &Node::scaleY, 3, 4},
      {"scaleBy", act::scaleBy(2, 3), &Node::scaleX, 4, 6},
      {"rotateTo", act::rotateTo(2, 10), &Node::rotation, 0, 10},
      {"rotateBy", act::rotateBy(2, 360), &Node::rotation, 530, 710},
      {"fadeOut", act::fadeOut(2), &Node::opacity, 100, 0},
      {"blink", act::blink(2, 2), &Node::isVisible, 0, 1},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    node = driver.add<Node>();
    node->setPosition({10, 10});
    node->setScale(2);
    node->setRotation(350);
    node->setOpacity(200);
    start(test.action);
    driver.frame(1s);
    EXPECT_NEAR(test.read(*node), test.halfway, 1e-4);
    driver.frame(1s);
    // The midpoint may be off by rounding, but the end must be met exactly, even for a value such
    // as 0.1f.
    EXPECT_EQ(test.read(*node), test.end);
  }
}

TEST_F(Actions, MovesAddUpAndUseTheOverridable3DPosition) {
  // The position lives in the override, so an action that bypassed the virtual functions would
  // leave own unchanged. The z of 7 must survive both moves.
  struct Figure : Node {
    Vec3 position3D() const override { return own; }
    void setPosition3D(Vec3 position) override { own = position; }
    Vec3 own{0, 0, 7};
  };
  auto* figure = driver.add<Figure>();
  node = figure;
  // This move gets its first step from start() below, so both actions share the same frames. Each
  // adds its own change: 64 in x, and 16 in y once the jump has landed.
  node->runAction(act::moveBy(1, {64, 0}));
  start(act::jumpBy(1, {0, 16}, 32, 1));
  for (int frame = 0; frame < 4; ++frame) driver.frame(0.25s);
  EXPECT_EQ(figure->own, (Vec3{64, 16, 7}));
}

}  // namespace
}  // namespace engine
