#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/input/touch.h"
#include "engine/scene/node.h"

namespace engine {

class TouchListener;

/// A box that can be touched, anchored at its middle. A plain widget shows nothing and takes no touches until
/// `setTouchEnabled`: it serves as a list item, a touch blocker or a hot spot.
///
/// A widget follows one touch at a time. The touch ends when the finger lifts inside the widget, and is cancelled when
/// it lifts outside or starts to drag a scroll view around the widget.
class Widget : public Node {
 public:
  using TouchCallback = std::function<void(Widget* sender, TouchPhase phase)>;
  using ClickCallback = std::function<void(Widget* sender)>;

  explicit Widget(Size size = {});

  /// Whether it takes touches at all; this does not change its look.
  void setTouchEnabled(bool enabled);
  [[nodiscard]] bool isTouchEnabled() const { return touchEnabled_; }
  /// A disabled widget takes no touches and, where it has such a look, shows it.
  void setEnabled(bool enabled);
  [[nodiscard]] bool isEnabled() const { return enabled_; }
  /// Whether its touches are kept from what lies behind, as they are at first. Scroll views around it hear them anyway.
  void setSwallowTouches(bool swallow);
  [[nodiscard]] bool swallowsTouches() const { return swallow_; }

  /// Hears every phase. A callback may replace itself or remove the widget.
  void setTouchCallback(TouchCallback callback) { touchCallback_ = std::move(callback); }
  [[nodiscard]] const TouchCallback& touchCallback() const { return touchCallback_; }
  /// Runs after the touch callback has heard `Ended`.
  void setClickCallback(ClickCallback callback) { clickCallback_ = std::move(callback); }
  /// A word by which a shared callback can tell its widgets apart.
  void setCallbackName(std::string_view name) { callbackName_ = name; }
  [[nodiscard]] const std::string& callbackName() const { return callbackName_; }

  /// Points of the latest touch, in world space.
  [[nodiscard]] Vec2 touchBeganPosition() const { return touchBegan_; }
  [[nodiscard]] Vec2 touchMovePosition() const { return touchMoved_; }
  [[nodiscard]] Vec2 touchEndPosition() const { return touchEnded_; }
  /// Whether a finger is down on it.
  [[nodiscard]] bool isPressed() const { return pressed_; }

  /// By what fraction it seems to grow, children included, while it is pressed.
  void setZoomScale(float zoom) { zoomScale_ = zoom; }
  [[nodiscard]] float zoomScale() const { return zoomScale_; }

  /// Whether the point lies in the widget's box and is not clipped away by a widget above it.
  [[nodiscard]] bool hitTest(Vec2 world) const;

  /// A widget with the same name, tag, placement, touch settings and callbacks, but no children. The copy of a button
  /// or a check box is one too, with the same look; of anything else it is a plain widget.
  [[nodiscard]] virtual Ref<Widget> clone() const;

  void visit(DrawList& list, const Transform& parentToWorld) override;

 protected:
  /// The phases of the widget's touch. The base calls the callbacks.
  virtual void onTouch(TouchPhase phase, const Touch& touch);
  virtual void onPressedChanged() {}
  virtual void onEnabledChanged() {}
  /// The box in which a touch may begin, in the widget's space.
  [[nodiscard]] virtual Rect touchArea() const { return Rect::of({}, contentSize()); }
  /// Whether its descendants show, and can be touched, only inside its box.
  [[nodiscard]] virtual bool clipsChildren() const { return false; }
  /// Whether it moves its descendants by finger and wheel.
  [[nodiscard]] virtual bool scrollsChildren() const { return false; }
  /// A turn of the wheel over the widget; true keeps it from what lies behind. The base keeps it as it would a touch,
  /// except from a scroll view around the widget.
  virtual bool onWheel(Vec2 notches);
  /// Whether it has taken the touch in progress over from its descendants.
  [[nodiscard]] virtual bool isDragging() const { return false; }

  [[nodiscard]] bool acceptsTouchAt(Vec2 world) const;
  /// Draws a node that is a part of the widget's own look, in the widget's colour. Parts are not children, so that
  /// searches and `removeAllChildren` pass them by.
  void drawPart(Node& part, DrawList& list, const Transform& toWorld, Color tint = kWhite) const;
  void copySettingsTo(Widget& copy) const;

  void onExit() override;

 private:
  bool beginTouch(const Touch& touch);
  void moveTouch(const Touch& touch);
  void finishTouch(const Touch& touch, bool lifted);
  void setPressed(bool pressed);
  [[nodiscard]] bool isInDraggedView() const { return hasAncestorThat(&Widget::isDragging); }
  [[nodiscard]] bool hasAncestorThat(bool (Widget::*test)() const) const;

  TouchCallback touchCallback_;
  ClickCallback clickCallback_;
  std::string callbackName_;
  Ref<TouchListener> listener_;
  std::optional<int> touchId_;
  Vec2 touchBegan_;
  Vec2 touchMoved_;
  Vec2 touchEnded_;
  float zoomScale_ = 0;
  bool touchEnabled_ = false;
  bool enabled_ = true;
  bool swallow_ = true;
  bool pressed_ = false;
};

/// Gives a copy the name, tag, z-order, transform, colour and visibility of its original.
void copyPlacement(const Node& from, Node& to);

/// Calls a copy of the callback, if there is one, so that it may replace itself.
template <class Callback, class... Args>
void notify(const Callback& callback, Args&&... args) {
  if (const Callback copy = callback) copy(std::forward<Args>(args)...);
}

}  // namespace engine
