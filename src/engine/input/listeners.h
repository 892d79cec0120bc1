#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/input/touch.h"
#include "engine/scene/ref.h"

namespace engine {

enum class Key { Other = 0, Back = 6, Backspace = 7, Enter, Tab, Delete, Left, Right, Up, Down, Home, End };

/// Base of the listeners that a node can own; see `Node::listen`. Any callback may be left empty.
class InputListener : public Object {
 public:
  bool enabled = true;

  /// Null once the listener has been removed.
  [[nodiscard]] Node* owner() const { return owner_; }

 private:
  friend class Node;
  Node* owner_ = nullptr;
};

/// Hears touches one by one. Returning true from `onBegan` claims the touch, and only then do its other phases follow.
class TouchListener : public InputListener {
 public:
  /// Whether a claimed touch is kept from the listeners behind. Read after `onBegan` has returned.
  bool swallow = false;
  std::function<bool(const Touch&)> onBegan;
  std::function<void(const Touch&)> onMoved;
  std::function<void(const Touch&)> onEnded;
  std::function<void(const Touch&)> onCancelled;
  /// Whether a touch at this point would be claimed, with no side effects. Lets a swallowing listener stop the wheel.
  std::function<bool(Vec2)> covers;
};

/// Hears, after all the `TouchListener`s, the touches of an event that none of them swallowed.
class MultiTouchListener : public InputListener {
 public:
  using Callback = std::function<void(std::span<const Touch>)>;
  Callback onBegan;
  Callback onMoved;
  Callback onEnded;
  Callback onCancelled;
};

class KeyListener : public InputListener {
 public:
  std::function<void(Key)> onPressed;
  std::function<void(Key)> onReleased;
};

class WheelListener : public InputListener {
 public:
  /// Gets the pointer's place and the notches turned (y is positive away from the user). True keeps the turn from the
  /// listeners behind.
  std::function<bool(Vec2 location, Vec2 notches)> onWheel;
};

/// Hears typing while it has the focus; see `Input::focusText`.
class TextListener : public InputListener {
 public:
  std::function<void(std::string_view utf8)> onText;
  /// Presses and repeats. While there is a focus no `KeyListener` hears anything, and the back key ends the focus.
  std::function<void(Key)> onKey;
  std::function<void()> onFocusLost;
};

}  // namespace engine
