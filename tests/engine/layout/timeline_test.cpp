/*
 * Plays a timeline of 60 frames on a node that moves, shrinks and fades, and counts how often the
 * last frame is reached. The fixture's show() must come before the timeline is fetched, because it
 * writes the file that both are made from.
 */
#include "engine/layout/timeline.h"

#include "engine/layout/layout_fixture.h"

namespace engine {
namespace {

class TimelineTest : public LayoutTest {
 protected:
  TimelineTest() {
    timeline->setLastFrameCallback([this] { ++passes; });
  }

  [[nodiscard]] float travelled() const { return mover.position().x - 100; }

  Node& root = show(R"(<layout>
    <node name="mover" pos="100 0" scale="2">
      <key frame="0" move="0 0" scale="1" opacity="255" visible="true"/>
      <key frame="60" move="60 0" scale="0.5" opacity="0" visible="false"/>
    </node>
  </layout>)");
  Node& mover = *root.findByName("mover");
  Ref<Timeline> timeline = layouts.timeline("ui/test.csb");
  int passes = 0;
};

TEST_F(TimelineTest, PlaysOnceAndKeepsTheLastPose) {
  root.runAction(timeline);
  driver.step(30);
  EXPECT_NEAR(travelled(), 30, 0.01);
  // Key scales multiply the node's own: halfway between 1 and 0.5 is 0.75, times 2 is 1.5.
  EXPECT_NEAR(mover.scaleX(), 1.5, 0.01);
  EXPECT_TRUE(mover.isVisible());
  driver.step(30);
  EXPECT_EQ(passes, 1);
  driver.step(90);
  EXPECT_EQ(passes, 1);
  EXPECT_EQ(travelled(), 60);
  EXPECT_EQ(mover.opacity(), 0);
  EXPECT_FALSE(mover.isVisible());
  EXPECT_EQ(root.runningActionCount(), 0);
}

TEST_F(TimelineTest, LoopsOverARangeAtASpeed) {
  timeline->play(20, 40, true);
  timeline->setSpeed(2);
  root.runAction(timeline);
  EXPECT_EQ(travelled(), 20);
  // 25 steps at double speed are 50 frames: two passes of 20, then 10 more, which ends at frame
  // 30.
  driver.step(25);
  EXPECT_EQ(passes, 2);
  EXPECT_NEAR(travelled(), 30, 0.01);
}

TEST_F(TimelineTest, MovesOnlyByHandWhilePaused) {
  root.runAction(timeline);
  timeline->pause();
  driver.step(10);
  // A quarter of a second is 15 frames; the ten paused steps add none.
  timeline->advance(0.25f);
  EXPECT_EQ(timeline->currentFrame(), 15);
  EXPECT_NEAR(travelled(), 15, 0.01);
}

TEST_F(TimelineTest, ItsCallbackMayPlayOnReplaceItselfAndRemoveTheLayout) {
  const Weak<Node> watched = &root;
  timeline->play(0, 20, false);
  timeline->setLastFrameCallback([&] {
    // Replaces the callback while it is running. The new one fires at frame 40, so the layout
    // survives 39 steps and goes with the 40th.
    timeline->setLastFrameCallback([&] { root.removeFromParent(); });
    timeline->play(20, 40, false);
    mover.removeFromParent();
  });
  root.runAction(timeline);
  driver.step(39);
  EXPECT_TRUE(watched);
  driver.step();
  EXPECT_FALSE(watched);
}

}  // namespace
}  // namespace engine
