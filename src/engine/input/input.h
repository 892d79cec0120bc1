#pragma once

#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "engine/input/listeners.h"

namespace engine {

/// Hands the window's input to the listeners of the running scene, front to back. See `Director::input`.
class Input {
 public:
  struct Contact {
    int id = 0;
    /// Frame pixels, y up.
    Vec2 location;
  };

  /// One event of one or several fingers. Phases of a touch that has not begun are ignored.
  void touch(TouchPhase phase, std::span<const Contact> contacts);
  void touch(TouchPhase phase, Vec2 location, int id = 0);
  /// Cancels every touch in progress, as when the window loses the focus.
  void cancelTouches();
  /// The nodes that have claimed a touch in progress, front to back.
  [[nodiscard]] std::vector<Node*> claimants(int touchId) const;
  /// Whether the last of them has swallowed it.
  [[nodiscard]] bool isSwallowed(int touchId) const;

  /// A turn that no `WheelListener` takes becomes a two-finger pinch for the `MultiTouchListener`s. Where a touch would
  /// be swallowed (see `TouchListener::covers`), the turn goes on only to that node and its ancestors.
  void wheel(Vec2 location, Vec2 notches);

  /// Repeats of a held key are passed as further presses.
  void keyPressed(Key key);
  void keyReleased(Key key);
  void text(std::string_view utf8);

  /// Sends typing to this listener, or with null to none. The focus also ends when its node leaves the scene.
  void focusText(TextListener* listener);
  /// The window keeps the system's text entry on while this is not null.
  [[nodiscard]] TextListener* textFocus() const;

  /// Forgets touches, keys and the focus without telling anyone.
  void reset();

 private:
  friend class Director;

  struct ActiveTouch {
    Touch touch;
    std::vector<Ref<TouchListener>> claims;
    bool swallowed = false;
  };

  template <class T>
  static std::vector<Ref<T>> listenersFrontToBack();
  template <class T>
  static void collect(Node& node, std::vector<Ref<T>>& listeners);
  ActiveTouch begin(const Contact& contact);
  std::optional<ActiveTouch> advance(TouchPhase phase, const Contact& contact);
  static void tellMultiTouchListeners(TouchPhase phase, std::vector<Touch> touches);
  static void pinch(Vec2 center, float notches);
  void dropLostFocus();

  std::vector<ActiveTouch> touches_;
  std::set<Key> heldKeys_;
  /// Keys that went down for the text focus: their release is not for the game either.
  std::set<Key> typedKeys_;
  Ref<TextListener> textFocus_;
};

}  // namespace engine
