#pragma once

#include "engine/widgets/panel.h"

namespace engine {

enum class ScrollDirection { Horizontal = 0, Vertical = 1, Both = 2 };

/// A window on a larger container, anchored at its lower left corner. It follows the finger and the wheel, glides on
/// after a flick, and springs back when pulled past an end.
///
/// The offset is the position of the container's lower left corner. The container is never smaller than the view, so
/// the offset rests between `minOffset()` (the top, and the right end) and `maxOffset()`, which is (0, 0).
class ScrollView : public Panel {
 public:
  explicit ScrollView(Size viewSize = {}, ScrollDirection direction = ScrollDirection::Vertical);

  /// The parent of what scrolls. Direct children of the view are clipped but stand still. The container is one of them,
  /// so empty the container and never the view itself.
  [[nodiscard]] Node& container() const { return *container_; }
  /// The size of what scrolls. When it or the view's size changes, the view keeps its distance from the top left.
  void setInnerSize(Size size);
  [[nodiscard]] Size innerSize() const { return innerSize_; }

  virtual void setDirection(ScrollDirection direction) { direction_ = direction; }
  [[nodiscard]] ScrollDirection direction() const { return direction_; }

  /// Lies outside the limits while the view is pulled past an end.
  [[nodiscard]] Vec2 offset() const { return container_->position(); }
  /// Jumps there, or to the nearest limit.
  void setOffset(Vec2 offset);
  [[nodiscard]] Vec2 minOffset() const;
  [[nodiscard]] Vec2 maxOffset() const { return {}; }
  /// To the top left, and to the bottom right.
  void jumpToTop();
  void jumpToBottom();
  /// Ends a glide.
  void stopMomentum();

  /// The bar shows while there is something to scroll to.
  void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
  [[nodiscard]] bool isScrollBarEnabled() const { return scrollBarEnabled_; }
  void setScrollBarOpacity(uint8_t opacity) { scrollBarOpacity_ = opacity; }

  [[nodiscard]] bool isDragging() const override { return dragging_; }
  void setContentSize(Size viewSize) override;
  void update(float dt) override;

 protected:
  /// The offset has changed.
  virtual void onScrolled() {}
  /// Whether a change of size keeps the distance from the bottom, not from the top.
  [[nodiscard]] virtual bool startsAtBottom() const { return false; }

  [[nodiscard]] bool scrollsChildren() const override { return true; }
  bool onWheel(Vec2 notches) override;
  void onExit() override;

 private:
  class Front;

  bool beginDrag(const Touch& touch);
  void drag(const Touch& touch);
  void endDrag(const Touch& touch);
  void startMoving();
  void glide(float seconds);
  void moveTo(Vec2 offset);
  void fitContainer(Size oldView);
  void drawScrollBars(DrawList& list, const Transform& toWorld) const;
  [[nodiscard]] Vec2 clamped(Vec2 offset) const;
  /// Drops the part of a movement that the view does not scroll in.
  [[nodiscard]] Vec2 alongDirection(Vec2 movement) const;

  Ref<Node> container_;
  Size innerSize_;
  ScrollDirection direction_;
  std::optional<int> dragTouchId_;
  Vec2 velocity_;
  Vec2 draggedSinceUpdate_;
  Vec2 wheelDistance_;  ///< What is left of the way that the wheel has asked for.
  double lastUpdateTime_ = 0;
  bool dragging_ = false;
  bool scrollBarEnabled_ = true;
  uint8_t scrollBarOpacity_ = 200;
};

}  // namespace engine
