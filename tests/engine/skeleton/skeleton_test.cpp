/*
 * Plays a small three-bone skeleton, written out as JSON, and checks where its bones go, which
 * callbacks are heard and what is drawn. The fixture saves a texture and the two data files in a
 * temporary folder, loads them and adds the node to a driver; its listeners append to one list
 * that the tests compare in order. Time passes through update() on the node alone or through
 * driver steps of a sixtieth of a second. The last tests damage the files and expect a refusal
 * with a report, or data that plays.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "engine/core/diagnostics.h"
#include "engine/render/draw_list.h"
#include "engine/skeleton/skeleton_node.h"
#include "support/engine/driver.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kAtlas = R"({"texture": "arm.png", "regions": {"red": [0, 0, 4, 8], "blue": [4, 0, 4, 8]}})";
// In the setup pose the hand lies at 10 + 2 * 20 = 50, since the arm's scale stretches its child's
// offset. Curve keys are triples of time, value and ease, and the ease shapes the way towards its
// own key.
constexpr std::string_view kSkeleton = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 10, "scaleX": 2},
            {"name": "hand", "parent": "arm", "x": 20}],
  "images": {"red": {"region": "red", "box": [-10, 0, 20, 20]}, "blue": {"region": "blue", "box": [-10, 0, 20, 20]}},
  "slots": [{"name": "glove", "bone": "hand", "image": "red"}],
  "animations": {
    "swing": {"duration": 1, "bones": {"arm": {"rotation": [0, 0, 0, 1, 90, 0]}},
              "events": [[0, "begin", ""], [0.5, "hit", "char"], [1, "last", ""]]},
    "idle": {"duration": 0.5, "events": [[0.25, "breath", ""]]},
    "rest": {"duration": 0, "fromSetup": true},
    "lift": {"duration": 1, "bones": {"root": {"y": [0, 0, 0, 0.5, 100, 2, 1, 0, 1]}}},
    "change": {"duration": 1, "slots": {"glove": {"image": [0.25, "blue", 1, 1, null, 1], "alpha": [0.5, 1, 0, 1, 0, 0]}}}
  }
})";

class SkeletonTest : public testing::Test {
 protected:
  SkeletonTest() {
    Image texture{{8, 8}, kRed};
    for (int y = 0; y < 8; ++y) {
      for (int x = 4; x < 8; ++x) texture.at(x, y) = kBlue;
    }
    EXPECT_TRUE(texture.savePng(files.file("arm.png")));
    node = driver.add<SkeletonNode>(load(kSkeleton));
    node->setEventListener(
        [this](const TrackEntry&, const SkeletonEvent& event) { heard.push_back(event.name + event.text); });
    node->setCompleteListener(note("complete"));
  }

  SkeletonDataPtr load(std::string_view skeleton, std::string_view atlas = kAtlas) {
    files.write("arm.json", skeleton);
    files.write("arm.atlas", atlas);
    return SkeletonData::load(files.file("arm"));
  }

  SkeletonNode::Listener note(const std::string& what) {
    return [this, what](const TrackEntry& entry) { heard.push_back(what + " " + entry.name()); };
  }

  void noteLifeCycle() {
    node->setStartListener(note("start"));
    node->setInterruptListener(note("interrupt"));
    node->setEndListener(note("end"));
    node->setDisposeListener(note("dispose"));
  }

  std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

  void expectHandAt(Vec2 expected) {
    const Vec2 hand = node->bonePosition("hand").value();
    EXPECT_LT(hand.distance(expected), 0.01f) << hand.x << ", " << hand.y;
  }

  TempDir files;
  Driver driver{{200, 100}};
  Ref<SkeletonNode> node;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, BonesFollowTheirParentsCurvesAndTracks) {
  expectHandAt({50, 0});
  EXPECT_FALSE(node->bonePosition("foot"));

  node->setAnimation(0, "swing", false);
  // Five seconds into a one-second animation the last key still holds: the arm is turned 90
  // degrees clockwise, so the 40 units to the hand point down from (10, 0).
  node->update(5);
  expectHandAt({10, -40});

  node->setAnimation(1, "lift", false);
  // Track 1 works on top of the pose held by track 0: root y is 25, and -40 + 25 = -15. At 0.95 s
  // it is still 100, as the last key's ease keeps the old value until its time, which gives 60.
  node->update(0.25f);
  expectHandAt({10, -15});  // Eased in: a quarter of the way at half the time.
  node->update(0.7f);
  expectHandAt({10, 60});  // Held.

  // Scale 2 doubles the offsets but not the arm's own scaleX: 20 + 2 * 40 = 100.
  const auto doubled = SkeletonData::load(files.file("arm.json"), node->data()->atlas, 2);
  EXPECT_EQ(SkeletonNode::create(doubled)->bonePosition("hand"), (Vec2{100, 0}));
}

TEST_F(SkeletonTest, APoseStaysUntilSomethingResetsIt) {
  const auto bendArm = [&] {
    node->setAnimation(0, "swing", false);
    node->update(1);
    node->clearTracks();
  };
  bendArm();
  node->setAnimation(0, "idle", true);
  expectHandAt({10, -40});
  node->setToSetupPose(node->findBone("arm").value());
  // Resetting a single bone shows only after the next update, whereas the reset of the whole pose
  // below is seen at once.
  expectHandAt({10, -40});
  node->update(0.1f);
  expectHandAt({50, 0});

  bendArm();
  node->setToSetupPose();
  expectHandAt({50, 0});

  bendArm();
  node->setAnimation(0, "rest", false);
  expectHandAt({50, 0});
}

TEST_F(SkeletonTest, AOneShotCompletesOnceOnItsFrameAfterItsEvents) {
  node->setVisible(false);
  node->setAnimation(0, "swing", false);
  // 59 steps end just short of one second, so the event and the completion due at 1 s fall into
  // the next step. Hiding the node does not stop it from playing.
  driver.step(59);
  EXPECT_THAT(takeHeard(), ElementsAre("begin", "hitchar"));
  driver.step();
  EXPECT_THAT(takeHeard(), ElementsAre("last", "complete swing"));
  driver.step(90);
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(node->current()->name(), "swing");
}

TEST_F(SkeletonTest, ALoopCompletesOnEveryPassAtItsTimeScale) {
  node->setAnimation(0, "idle", true);
  node->setTimeScale(0);
  node->update(10);
  EXPECT_THAT(heard, IsEmpty());
  node->setTimeScale(2);
  // 0.65 s at double speed is 1.3 s: breaths at 0.25, 0.75 and 1.25, completions at 0.5 and 1.
  node->update(0.65f);
  EXPECT_THAT(takeHeard(), ElementsAre("breath", "complete idle", "breath", "complete idle", "breath"));

  node->setAnimation(0, "rest", true);
  // A loop without length completes once in each step rather than without end.
  driver.step(2);
  EXPECT_THAT(heard, ElementsAre("complete rest", "complete rest"));
}

TEST_F(SkeletonTest, TheQueueTakesOverAtTheEndOfAPassWithTheTimeLeftOver) {
  noteLifeCycle();
  node->addAnimation(0, "idle", true);
  node->update(0.6f);
  node->addAnimation(0, "swing", false);
  node->addAnimation(0, "lift", false);
  EXPECT_THAT(takeHeard(), ElementsAre("start idle", "breath", "complete idle"));

  // Idle goes from 0.6 to 1.1 s and completes its second pass at 1; the 0.1 s left over goes to
  // swing.
  node->update(0.5f);
  EXPECT_THAT(takeHeard(), ElementsAre("breath", "complete idle", "interrupt idle", "end idle", "dispose idle",
                                       "start swing", "begin"));
  EXPECT_NEAR(node->current()->time, 0.1f, 1e-5f);

  node->clearTrack(0);
  node->update(5);
  // lift was still queued and had not started, so it is disposed of without an end.
  EXPECT_THAT(heard, ElementsAre("end swing", "dispose swing", "dispose lift"));
  EXPECT_FALSE(node->current());
}

TEST_F(SkeletonTest, AnAnimationQueuedBehindAFinishedOneStartsWithTheNextStep) {
  node->setAnimation(0, "lift", false);
  node->update(3);
  node->addAnimation(0, "idle", true);
  // lift ended two seconds ago, but idle starts from zero: had it been given that time, more
  // breaths and a completion would be heard.
  node->update(0.3f);
  EXPECT_THAT(heard, ElementsAre("complete lift", "breath"));
}

TEST_F(SkeletonTest, AnUnknownNameIsReportedAndChangesNothing) {
  node->setAnimation(0, "idle", true);
  EXPECT_FALSE(node->hasAnimation("dance"));
  EXPECT_THAT(diagnostics::take(), IsEmpty());
  EXPECT_FALSE(node->setAnimation(0, "dance", true));
  EXPECT_FALSE(node->addAnimation(0, "sing", true));
  EXPECT_EQ(diagnostics::take().size(), 2u);
  node->update(1);
  EXPECT_EQ(node->current()->name(), "idle");
}

TEST_F(SkeletonTest, AListenerMayReplaceItselfAndStartAnAnimationWithoutNesting) {
  node->setAnimation(0, "lift", true);
  node->setStartListener(note("start"));
  node->setCompleteListener([this, capture = std::string(40, 'x')](const TrackEntry&) {
    node->setCompleteListener(note("second"));
    node->setAnimation(0, "idle", false);
    // Reads a capture after the listener has replaced itself, so the running function has to
    // outlive its replacement. The start of idle is heard only after this line, because it waits
    // for the current listener to return.
    heard.push_back(fmt::format("first {}", capture.size()));
  });
  node->update(3);
  node->update(0.5f);
  EXPECT_THAT(heard, ElementsAre("first 40", "start idle", "breath", "second idle"));
}

TEST_F(SkeletonTest, AnEntryThatAListenerReplacesOrRemovesFallsSilent) {
  node->setEventListener([this](const TrackEntry&, const SkeletonEvent& event) {
    heard.push_back(event.name);
    if (event.name == "hit") node->setAnimation(0, "idle", true);
    // Gives up the fixture's reference from within the node's own update, so the node has to last
    // until the frame ends.
    if (event.name == "breath") std::exchange(node, nullptr)->removeFromParent();
  });
  node->setAnimation(0, "swing", false);
  // One update covers all of swing, but once "hit" has replaced it, neither "last" nor its
  // completion is heard.
  node->update(2);
  EXPECT_THAT(takeHeard(), ElementsAre("begin", "hit"));
  node->setTimeScale(60);
  driver.step(3);
  EXPECT_THAT(heard, ElementsAre("breath"));
}

TEST_F(SkeletonTest, ANodeThatIsRemovedAndAddedAgainPlaysOnAtItsOwnSpeed) {
  node->setAnimation(0, "lift", false);
  // Ten steps outside the scene add nothing and the six after each return add 0.1 s, hence 0.2 in
  // all. A node updated twice in a frame after its return would show more.
  for (const auto remove : {&Node::detach, &Node::removeFromParent}) {
    (node->*remove)();
    driver.step(10);
    driver.scene().addChild(node);
    driver.step(6);
  }
  EXPECT_NEAR(node->current()->time, 0.2f, 1e-4f);
}

TEST_F(SkeletonTest, DrawsTheKeyedImageAndAlphaAtTheBone) {
  node->setPosition({100, 50});
  // Mirrored, the hand lies at 100 - 50 = 50. Its box reaches upwards from y 50, and capture rows
  // count downwards, so row 40 is inside and row 60 outside.
  node->setScaleX(-1);
  const auto glove = [&] { return driver.capture().at(50, 40); };
  node->setAnimation(0, "change", false);
  EXPECT_EQ(glove(), kRed);
  EXPECT_EQ(driver.capture().at(50, 60), kBlack);
  node->update(0.25f);
  EXPECT_EQ(glove(), kBlue);
  node->update(0.5f);
  node->setOpacity(128);
  // At 0.75 s the keyed alpha is halfway from 1 to 0; with opacity 128 of 255 that leaves about a
  // quarter of 255.
  EXPECT_NEAR(glove().b, 64, 2);
  node->update(0.25f);
  driver.step();
  EXPECT_EQ(driver.drawList().triangleCount(), 0u);
}

TEST_F(SkeletonTest, AMalformedFileIsReportedWithItsFault) {
  struct Case {
    std::string_view sound, damaged, report;
  };
  const std::string deep(5000, '[');
  const Case cases[] = {
      {R"("parent": "root")", R"("parent": "hand")", "unknown parent bone"},
      {R"("bones": [)", R"("ribs": [)", "no bones"},
      {R"("x": 10)", R"("x": "ten")", "expected a number"},
      {R"("x": 10)", R"("x": 1e300)", "expected a number"},
      {R"("bone": "hand")", R"("bone": "foot")", "unknown bone"},
      {R"("region": "red")", R"("region": "green")", "no region"},
      {R"(0.25, "blue")", R"(0.25, "green")", "unknown image"},
      {R"("rotation")", R"("shear")", "unknown channel"},
      {"1, 90, 0]", "1, 90]", "incomplete"},
      {"1, 90, 0]", "2, 90, 0]", "past the end"},
      {"1, 90, 0]", "1, 90, 9]", "unknown ease"},
      {R"([1, "last")", R"([0.2, "last")", "out of order"},
      {R"([1, "last", ""])", "{}", "expected an array"},
      {R"("duration": 0,)", R"("duration": -1,)", "negative duration"},
      {R"("slots": [)", deep, ""},
      {"[4, 0, 4, 8]", "[6, 0, 4, 8]", "not inside"},
      {"arm.png", "leg.png", "cannot load the texture"},
  };
  for (const auto& [sound, damaged, report] : cases) {
    SCOPED_TRACE(damaged.substr(0, 40));
    std::string skeleton{kSkeleton};
    std::string atlas{kAtlas};
    std::string& file = skeleton.find(sound) != std::string::npos ? skeleton : atlas;
    file.replace(file.find(sound), sound.size(), damaged);
    EXPECT_EQ(load(skeleton, atlas), nullptr);
    const auto misses = diagnostics::take();
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_THAT(misses[0].detail, HasSubstr(std::string{report}));
  }
}

TEST_F(SkeletonTest, ADamagedFileIsRefusedOrPlaysSafely) {
  constexpr std::string_view kLikelyBytes = "0123456789-e[]{}\",:";
  // A fixed seed gives the same damage in each run, so a failing round can be repeated.
  std::mt19937 chance{1};
  for (int round = 0; round < 400; ++round) {
    std::string text{kSkeleton};
    const size_t at = chance() % text.size();
    text[at] = kLikelyBytes[chance() % kLikelyBytes.size()];
    // Every eighth round also cuts the text, just before the changed byte.
    if (round % 8 == 0) text.resize(at);
    const auto data = load(text);
    EXPECT_EQ(diagnostics::take().empty(), data != nullptr);
    if (!data) continue;
    auto* damaged = driver.add<SkeletonNode>(data);
    for (const auto& [name, animation] : data->animations) {
      damaged->setAnimation(0, name, true);
      driver.frame(Driver::Seconds{0.6});
    }
    damaged->removeFromParent();
  }
}

}  // namespace
}  // namespace engine
