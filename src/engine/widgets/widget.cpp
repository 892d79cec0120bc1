/*
 * Gives a scene node a hit area, a touch state and a pressed look. The listeners made in
 * setTouchEnabled feed one touch at a time through beginTouch, moveTouch and finishTouch, which
 * keep its id and the pressed flag and pass the phases on to onTouch, where the callbacks run.
 * Walks up the parents tell whether one of them clips the point away or has taken the touch over
 * by dragging. Drawing goes through visit, which adds the zoom and the clip around the subtree.
 */
#include "engine/widgets/widget.h"

#include "engine/input/listeners.h"
#include "engine/render/draw_list.h"

namespace engine {

Widget::Widget(Size size) {
  setAnchor({0.5f, 0.5f});
  Node::setContentSize(size);
}

void Widget::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  // The listeners are made once and stay when touches are disabled; from then on acceptsTouchAt
  // turns new touches away, and one in progress ends as cancelled.
  if (!enabled || listener_) return;
  listener_ = listen<TouchListener>();
  listener_->swallow = swallow_;
  listener_->covers = [this](Vec2 point) { return acceptsTouchAt(point); };
  listener_->onBegan = [this](const Touch& touch) { return beginTouch(touch); };
  listener_->onMoved = [this](const Touch& touch) { moveTouch(touch); };
  listener_->onEnded = [this](const Touch& touch) { finishTouch(touch, true); };
  listener_->onCancelled = [this](const Touch& touch) { finishTouch(touch, false); };
  listen<WheelListener>()->onWheel = [this](Vec2 location, Vec2 notches) {
    return acceptsTouchAt(location) && onWheel(notches);
  };
}

void Widget::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // The touch id is kept, so a finger still down gets its closing phase: cancelled, if the widget
  // is still disabled by then.
  setPressed(false);
  enabled_ = enabled;
  onEnabledChanged();
}

void Widget::setSwallowTouches(bool swallow) {
  swallow_ = swallow;
  if (listener_) listener_->swallow = swallow;
}

bool Widget::hitTest(Vec2 world) const {
  if (!touchArea().contains(toLocal(world))) return false;
  for (const Node* above = parent(); above; above = above->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(above);
    if (widget && widget->clipsChildren() && !widget->containsWorldPoint(world)) return false;
  }
  return true;
}

bool Widget::acceptsTouchAt(Vec2 world) const {
  return touchEnabled_ && enabled_ && isVisibleInTree() && hitTest(world);
}

bool Widget::onWheel(Vec2 /*notches*/) {
  return swallow_ && !hasAncestorThat(&Widget::scrollsChildren);
}

bool Widget::hasAncestorThat(bool (Widget::*test)() const) const {
  for (const Node* above = parent(); above; above = above->parent()) {
    const auto* widget = dynamic_cast<const Widget*>(above);
    if (widget && (widget->*test)()) return true;
  }
  return false;
}

bool Widget::beginTouch(const Touch& touch) {
  // Another finger is refused while one is followed. The optional tests for presence, so an id of
  // 0 counts as a touch.
  if (touchId_ && touchId_ != touch.id) return false;
  if (!acceptsTouchAt(touch.location)) return false;
  touchId_ = touch.id;
  touchBegan_ = touchMoved_ = touch.location;
  setPressed(true);
  onTouch(TouchPhase::Began, touch);
  return true;
}

void Widget::moveTouch(const Touch& touch) {
  if (touchId_ != touch.id) return;
  // Once a view above drags, the touch is cancelled here and its id forgotten, so later moves and
  // the lift of that finger are ignored.
  if (isInDraggedView()) return finishTouch(touch, false);
  touchMoved_ = touch.location;
  // A finger that slides off releases the pressed look and gets it back on its return; the touch
  // itself goes on.
  setPressed(acceptsTouchAt(touch.location));
  onTouch(TouchPhase::Moved, touch);
}

void Widget::finishTouch(const Touch& touch, bool lifted) {
  if (touchId_ != touch.id) return;
  // The id and the pressed flag are settled before onTouch, since a callback may remove the
  // widget.
  touchId_.reset();
  touchEnded_ = touch.location;
  setPressed(false);
  const bool counts = lifted && acceptsTouchAt(touch.location) && !isInDraggedView();
  onTouch(counts ? TouchPhase::Ended : TouchPhase::Cancelled, touch);
}

void Widget::onTouch(TouchPhase phase, const Touch& /*touch*/) {
  notify(touchCallback_, this, phase);
  // The touch callback may have torn the widget down, in which case there is no click.
  if (phase == TouchPhase::Ended && !isTornDown()) notify(clickCallback_, this);
}

void Widget::setPressed(bool pressed) {
  if (pressed == pressed_) return;
  pressed_ = pressed;
  onPressedChanged();
}

// Drops the touch without a phase: the callbacks hear no cancellation when the widget leaves the
// scene.
void Widget::onExit() {
  touchId_.reset();
  setPressed(false);
}

Ref<Widget> Widget::clone() const {
  auto copy = make<Widget>();
  copySettingsTo(*copy);
  return copy;
}

void Widget::copySettingsTo(Widget& copy) const {
  copyPlacement(*this, copy);
  copy.setContentSize(contentSize());
  // Gives the copy listeners of its own, bound to the copy; listener_ itself must not be shared.
  copy.setTouchEnabled(touchEnabled_);
  copy.setEnabled(enabled_);
  copy.setSwallowTouches(swallow_);
  copy.touchCallback_ = touchCallback_;
  copy.clickCallback_ = clickCallback_;
  copy.callbackName_ = callbackName_;
  copy.zoomScale_ = zoomScale_;
}

void Widget::visit(DrawList& list, const Transform& parentToWorld) {
  if (!isVisible()) return;
  Transform toWorld = parentToWorld * localTransform();
  if (pressed_ && zoomScale_ != 0) {
    // The shift keeps the centre in place: a box 100 wide with a zoom of 0.1 reaches from -5 to
    // 105, and its middle stays at 50. The node's own scale is not touched.
    toWorld = toWorld * Transform::translation(Vec3{contentSize().center() * -zoomScale_}) *
              Transform::scaling(1 + zoomScale_, 1 + zoomScale_);
  }
  const bool clips = clipsChildren();
  if (clips) list.pushClip(Rect::of({}, contentSize()), toWorld);
  drawSubtree(list, toWorld);
  if (clips) list.popClip();
}

void Widget::drawPart(Node& part, DrawList& list, const Transform& toWorld, Color tint) const {
  if (!part.isVisible()) return;
  const Color color = displayedColor() * tint;
  // Overwrites the part's colour and opacity at each draw, so a lasting colour has to come in as
  // the tint.
  part.setColor(color);
  part.setOpacity(color.a);
  part.visit(list, toWorld);
}

void copyPlacement(const Node& from, Node& to) {
  to.setName(from.name());
  to.setTag(from.tag());
  to.setZOrder(from.zOrder());
  to.setAnchor(from.anchor());
  to.setPosition(from.position());
  to.setScale(from.scaleX(), from.scaleY());
  to.setRotationSkew(from.rotationSkew());
  to.setColor(from.color());
  to.setOpacity(from.opacity());
  to.setVisible(from.isVisible());
}

}  // namespace engine
