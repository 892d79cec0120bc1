/*
 * Follows touches, wheel turns and keys from the input to the listeners on nodes, and checks who
 * hears them and in which order. Listeners write short marks into a shared journal, and heard()
 * hands it over and empties it, so each check covers only what happened since the one before. A
 * touch belongs to the listeners that claimed its beginning; later phases go to them alone.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/scene/director.h"
#include "support/engine/driver.h"

namespace engine {
namespace {

class Dispatch : public ::testing::Test {
 protected:
  /// A node whose listener writes "a(" when a touch begins, then "a~", and "a)" or "a!" when it is cancelled.
  TouchListener* toucher(Node& parent, const std::string& name, int zOrder = 0) {
    Node* node = parent.add<Node>();
    node->setZOrder(zOrder);
    auto* listener = node->listen<TouchListener>();
    // Copies the name and the node pointer, because the listener outlives this call; a reference
    // to either would dangle.
    listener->onBegan = [=, this](const Touch& touch) {
      EXPECT_EQ(touch.target, node);
      journal += name + "(";
      return true;
    };
    listener->onMoved = [=, this](const Touch&) { journal += name + "~"; };
    listener->onEnded = [=, this](const Touch&) { journal += name + ")"; };
    listener->onCancelled = [=, this](const Touch&) { journal += name + "!"; };
    return listener;
  }
  std::string heard() { return std::exchange(journal, {}); }

  std::string journal;
  Driver driver;
  // Taken from the driver, which therefore has to be declared first.
  Scene& scene = driver.scene();
  Input& input = Director::instance().input();
};

TEST_F(Dispatch, TouchesGoFrontToBackUntilSwallowed) {
  // Added first, yet heard first too, because its order of 9 puts it in front of the later ones.
  toucher(scene, "top", 9);
  TouchListener* parent = toucher(scene, "parent");
  // A negative order places a child behind its own parent, so it hears the touch after the parent
  // does, while "child" hears it before.
  toucher(*parent->owner(), "behind", -1);
  toucher(*parent->owner(), "child");
  input.touch(TouchPhase::Began, Vec2{});
  EXPECT_EQ(heard(), "top(child(parent(behind(");
  input.cancelTouches();
  EXPECT_EQ(heard(), "top!child!parent!behind!");

  // Swallowing stops the touch at the parent: "behind" drops out, but those in front have already
  // claimed it and still hear its end.
  parent->swallow = true;
  driver.tapAt({});
  EXPECT_EQ(heard(), "top(child(parent(top)child)parent)");

  // A listener that declines a touch does not swallow it either, so "behind" is reached again.
  parent->onBegan = [](const Touch&) { return false; };
  driver.tapAt({});
  EXPECT_EQ(heard(), "top(child(behind(top)child)behind)");
}

TEST_F(Dispatch, OnlyLivingClaimantsHearTheRestOfATouch) {
  Node* removed = toucher(scene, "removed")->owner();
  TouchListener* deaf = toucher(scene, "deaf");
  toucher(scene, "stays");
  input.touch(TouchPhase::Began, Vec2{});
  removed->removeFromParent();
  deaf->owner()->removeListener(deaf);
  // This one joins after the touch began, so it has claimed nothing and must stay silent.
  toucher(scene, "late");
  driver.step();
  journal.clear();

  input.touch(TouchPhase::Moved, Vec2{});
  input.touch(TouchPhase::Ended, Vec2{});
  // The finger is already up, so a second end has no claimants left.
  input.touch(TouchPhase::Ended, Vec2{});
  EXPECT_EQ(heard(), "stays~stays)");
}

TEST_F(Dispatch, MultiTouchListenersGetTheUnswallowedFingersOfAnEvent) {
  TouchListener* button = toucher(scene, "button");
  button->swallow = true;
  // Takes only the finger at x 600. Replacing onBegan also drops the "button(" mark, which leaves
  // one "~" for each of the two moves.
  button->onBegan = [](const Touch& touch) { return touch.location.x > 500; };
  std::vector<Touch> moved;
  scene.listen<MultiTouchListener>()->onMoved = [&](auto touches) { moved.assign(touches.begin(), touches.end()); };

  const auto send = [&](TouchPhase phase, float y) {
    const Input::Contact contacts[] = {{0, {10, y}}, {1, {600, y}}, {2, {20, y}}};
    input.touch(phase, contacts);
  };
  send(TouchPhase::Began, 1);
  send(TouchPhase::Moved, 2);
  send(TouchPhase::Moved, 3);
  // Fingers 0 and 2 remain, so index 1 is the finger at x 20. Its start stays at y 1 while
  // previous follows one event behind.
  ASSERT_EQ(moved.size(), 2U);
  EXPECT_EQ(moved[1].start, (Vec2{20, 1}));
  EXPECT_EQ(moved[1].previous, (Vec2{20, 2}));
  EXPECT_EQ(moved[1].location, (Vec2{20, 3}));
  EXPECT_EQ(heard(), "button~button~");
}

TEST_F(Dispatch, AWheelTurnThatNothingTakesIsAPinch) {
  float spread = 0;
  scene.listen<MultiTouchListener>()->onMoved = [&](std::span<const Touch> touches) {
    ASSERT_EQ(touches.size(), 2U);
    // The change in the distance between the two fingers: positive when they move apart, negative
    // when they close.
    spread = touches[0].location.distance(touches[1].location) - touches[0].previous.distance(touches[1].previous);
  };
  // Takes the turn left of x 100, so the first one below makes no pinch and spread keeps its 0.
  scene.listen<WheelListener>()->onWheel = [](Vec2 location, Vec2) { return location.x < 100; };

  driver.wheelAt({50, 50}, 1);
  EXPECT_EQ(spread, 0);
  driver.wheelAt({500, 50}, 1);
  EXPECT_GT(spread, 0);
  driver.wheelAt({500, 50}, -1);
  EXPECT_LT(spread, 0);
}

TEST_F(Dispatch, TheWheelPassesARowToItsListButNotAPopupToWhatIsBehind) {
  scene.listen<MultiTouchListener>()->onBegan = [&](auto) { journal += "pinch"; };
  Node* list = scene.add<Node>();
  list->listen<WheelListener>()->onWheel = [&](Vec2, Vec2) {
    journal += "list";
    return true;
  };
  const auto coverEverything = [](TouchListener* listener) {
    listener->swallow = true;
    // The nodes have no size of their own, so the listener claims to cover every point.
    listener->covers = [](Vec2) { return true; };
  };

  coverEverything(toucher(*list, "row"));
  // The row covers the list but is its child, so the turn passes up to the list. The popup is no
  // relative of the list and blocks both it and the pinch.
  driver.wheelAt({}, 1);
  EXPECT_EQ(heard(), "list");
  coverEverything(toucher(scene, "popup"));
  driver.wheelAt({}, 1);
  EXPECT_EQ(heard(), "");
}

TEST_F(Dispatch, KeysTypedIntoAFieldNeverReachTheGame) {
  scene.listen<KeyListener>()->onReleased = [&](Key) { journal += "game "; };
  auto* field = scene.add<Node>()->listen<TextListener>();
  field->onText = [&](std::string_view text) { journal += text; };
  field->onKey = [&](Key) { journal += "key "; };
  field->onFocusLost = [&] { journal += "lost "; };

  input.focusText(field);
  driver.type("학교 ");
  driver.press(Key::Backspace);
  // The first back only takes the focus from the field; the second, with no field focused, reaches
  // the game.
  driver.back();
  EXPECT_EQ(heard(), "학교 key lost ");
  driver.back();
  EXPECT_EQ(heard(), "game ");

  input.focusText(field);
  // Removing the focused field frees the keys for the game, and the field hears no "lost".
  field->owner()->removeFromParent();
  driver.press(Key::Backspace);
  EXPECT_EQ(heard(), "game ");
}

}  // namespace
}  // namespace engine
