/*
 * Turns touches and wheel notches into positions of one container node, and animates what follows.
 * A node in front passes touches to beginDrag, drag and endDrag, while onWheel stores a distance
 * still to go. A drag moves the container at once and update measures the finger's speed; after
 * the release glide spends that speed, the wheel distance and any pull past an end. moveTo reports
 * a changed offset through onScrolled, whereas fitContainer places the container without a report.
 * startMoving schedules the updates, and update unschedules itself once all is at rest.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/input/listeners.h"
#include "engine/render/draw_list.h"
#include "engine/scene/director.h"

namespace engine {
namespace {

/// How far a finger moves before it drags the view and no longer presses what is in it.
constexpr float kDragThreshold = 12;
/// The share of the finger's movement that the view follows past an end.
constexpr float kOverscrollGive = 0.6f;
constexpr float kWheelStep = 90;
constexpr float kLongestStep = 0.1f;

// Speeds, in points a second.
constexpr float kRestSpeed = 12;
constexpr float kMaxSpeed = 5000;
/// A touch on a view that glides faster than this only stops it.
constexpr float kCatchSpeed = 200;

// Rates of exponential decay, for each second.
constexpr float kFriction = 3.5f;
constexpr float kBrake = 30;
constexpr float kSpring = 14;
constexpr float kSpeedSmoothing = 30;
constexpr float kWheelSmoothing = 20;

constexpr float kBarThickness = 5;
constexpr float kBarMargin = 2;
constexpr float kMinBarLength = 24;
constexpr Color kBarColor = Color::rgb(0x7D86A3);

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

// Factors multiply, so the frame rate does not matter: two steps of 0.01 s shrink a value as much
// as one of 0.02 s.
float decay(float rate, float seconds) {
  return std::exp(-rate * seconds);
}

struct BarSpan {
  float start;
  float length;
};

// Needs content larger than the view, because it divides by their difference. A view of 100 on
// content of 400 at offset -150 gives a bar of 25 points that starts at 75 * 0.5 = 37.5.
BarSpan barSpan(float view, float content, float offset) {
  const float length = std::max(view * view / content, std::min(kMinBarLength, view));
  return {(view - length) * std::clamp(offset / (view - content), 0.0f, 1.0f), length};
}

}  // namespace

/// Lies in front of everything in the view, so that it hears a touch before a button swallows it. Draws the bars.
class ScrollView::Front : public Node {
 public:
  explicit Front(ScrollView& view) : view_(view) {
    auto* touches = listen<TouchListener>();
    touches->onBegan = [&view](const Touch& touch) { return view.beginDrag(touch); };
    touches->onMoved = [&view](const Touch& touch) { view.drag(touch); };
    touches->onEnded = touches->onCancelled = [&view](const Touch& touch) { view.endDrag(touch); };
  }

  void draw(DrawList& list, const Transform& toWorld) override { view_.drawScrollBars(list, toWorld); }

 private:
  ScrollView& view_;
};

ScrollView::ScrollView(Size viewSize, ScrollDirection direction)
    : Panel(viewSize), container_(add<Node>()), direction_(direction) {
  setAnchor({});
  setClipping(true);
  setTouchEnabled(true);
  container_->setContentSize(viewSize);
  addChild(make<Front>(*this), std::numeric_limits<int>::max());
}

void ScrollView::setInnerSize(Size size) {
  if (size == innerSize_) return;
  innerSize_ = size;
  fitContainer(contentSize());
}

void ScrollView::setContentSize(Size viewSize) {
  const Size oldView = contentSize();
  Panel::setContentSize(viewSize);
  fitContainer(oldView);
}

// Takes the view size from before the change and needs the container still at its old size, to
// measure the distance from the top. A view of 100 on 300 at offset -150 is 50 from the top; when
// the content grows to 500, the least offset is -400 and the view moves to -350.
void ScrollView::fitContainer(Size oldView) {
  const float fromTop = offset().y - (oldView.height - container_->contentSize().height);
  const Size view = contentSize();
  // Never smaller than the view, which keeps minOffset at or below 0; std::clamp in clamped needs
  // its limits in that order.
  container_->setContentSize({std::max(innerSize_.width, view.width), std::max(innerSize_.height, view.height)});
  container_->setPosition(clamped({offset().x, startsAtBottom() ? offset().y : minOffset().y + fromTop}));
}

Vec2 ScrollView::minOffset() const {
  const Size slack = contentSize() - container_->contentSize();
  return {slack.width, slack.height};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
  const Vec2 least = minOffset();
  return {std::clamp(offset.x, least.x, 0.0f), std::clamp(offset.y, least.y, 0.0f)};
}

Vec2 ScrollView::alongDirection(Vec2 movement) const {
  return {direction_ == ScrollDirection::Vertical ? 0 : movement.x,
          direction_ == ScrollDirection::Horizontal ? 0 : movement.y};
}

void ScrollView::setOffset(Vec2 offset) {
  moveTo(clamped(offset));
}

void ScrollView::jumpToTop() {
  stopMomentum();
  setOffset({0, minOffset().y});
}

void ScrollView::jumpToBottom() {
  stopMomentum();
  setOffset({minOffset().x, 0});
}

void ScrollView::stopMomentum() {
  velocity_ = wheelDistance_ = {};
}

void ScrollView::moveTo(Vec2 offset) {
  if (offset == this->offset()) return;
  container_->setPosition(offset);
  onScrolled();
}

bool ScrollView::beginDrag(const Touch& touch) {
  if (dragTouchId_ && dragTouchId_ != touch.id) return false;
  dragging_ = false;
  if (innerSize_ == Size{} || !acceptsTouchAt(touch.location)) return false;
  dragTouchId_ = touch.id;
  // Reads the speed before stopMomentum clears it. A touch that catches a fast glide counts as a
  // drag at once, so a table does not take it for a tap on a cell.
  dragging_ = velocity_.length() > kCatchSpeed;
  draggedSinceUpdate_ = {};
  stopMomentum();
  startMoving();
  return true;
}

void ScrollView::drag(const Touch& touch) {
  if (dragTouchId_ != touch.id) return;
  Vec2 from = touch.previous;
  if (!dragging_) {
    const Vec2 travel = toLocal(touch.location) - toLocal(touch.start);
    const Vec2 along = alongDirection(travel);
    // Waits for 12 points that run at least as much along the view as across it: in a vertical
    // view a travel of (20, 15) starts no drag, but (10, 15) does.
    if (along.length() < kDragThreshold || along.length() < (travel - along).length()) return;
    dragging_ = true;
    from = touch.start;
  }
  const Vec2 movement = alongDirection(toLocal(touch.location) - toLocal(from));
  draggedSinceUpdate_ += movement;

  // Where the view would be if it followed the finger freely, and then how far it really gives.
  const Vec2 inside = clamped(offset());
  // The division undoes the give already in the offset, so that it is not applied twice. With the
  // limit at 0, an offset of 30 stands for a free pull of 50; 10 more make 60, which shows as 36.
  const Vec2 pulled = inside + (offset() - inside) / kOverscrollGive + movement;
  moveTo(lerp(clamped(pulled), pulled, kOverscrollGive));
}

void ScrollView::endDrag(const Touch& touch) {
  if (dragTouchId_ != touch.id) return;
  // `dragging_` stays up until the next update, because the widgets behind hear of this touch later.
  dragTouchId_.reset();
  if (velocity_.length() > kMaxSpeed) velocity_ = velocity_.normalized() * kMaxSpeed;
}

bool ScrollView::onWheel(Vec2 notches) {
  if (alongDirection(minOffset()) == Vec2{}) return Panel::onWheel(notches);
  // Most mice have only the one wheel, so it also moves a horizontal view.
  const bool sideways = direction_ == ScrollDirection::Horizontal;
  const Vec2 movement = alongDirection(Vec2{sideways ? notches.y - notches.x : -notches.x, -notches.y} * kWheelStep);
  velocity_ = {};
  // Notches add up to one target within the limits: from -100 a first notch of 90 leaves 90 to go,
  // and a second before the next update leaves 100, not 180.
  wheelDistance_ = clamped(offset() + wheelDistance_ + movement) - offset();
  startMoving();
  return true;
}

void ScrollView::startMoving() {
  // Without this the first step would count the time that the view stood idle.
  lastUpdateTime_ = Director::instance().runningTime();
  scheduleUpdate();
}

void ScrollView::update(float /*dt*/) {
  // Real time, so that lists also move while the game stands still.
  const double now = Director::instance().runningTime();
  const float seconds = std::min(static_cast<float>(now - std::exchange(lastUpdateTime_, now)), kLongestStep);
  if (seconds <= 0) return;
  if (dragTouchId_) {
    const Vec2 fingerSpeed = std::exchange(draggedSinceUpdate_, {}) / seconds;
    // A running average: at 60 updates a second the old speed keeps a weight of about 0.61. When a
    // finger rests before it lifts, the speed fades and no long glide follows.
    velocity_ = lerp(fingerSpeed, velocity_, decay(kSpeedSmoothing, seconds));
    return;
  }
  dragging_ = false;
  glide(seconds);
  // Exact comparisons work here because glide sets small leftovers to zero.
  if (velocity_ == Vec2{} && wheelDistance_ == Vec2{} && offset() == clamped(offset())) unscheduleUpdate();
}

void ScrollView::glide(float seconds) {
  // The last point goes in one step, as a distance that shrinks by a share each time would linger.
  const Vec2 wheeled = wheelDistance_ * (wheelDistance_.length() < 1 ? 1 : 1 - decay(kWheelSmoothing, seconds));
  wheelDistance_ -= wheeled;
  Vec2 next = offset() + wheeled + velocity_ * seconds;
  const Vec2 inside = clamped(next);
  for (const auto axis : kAxes) {
    const float excess = next.*axis - inside.*axis;
    velocity_.*axis *= decay(excess == 0 ? kFriction : kBrake, seconds);
    if (std::abs(velocity_.*axis) < kRestSpeed) velocity_.*axis = 0;
    next.*axis = inside.*axis + (std::abs(excess) < 1 ? 0 : excess * decay(kSpring, seconds));
  }
  moveTo(next);
}

void ScrollView::onExit() {
  Panel::onExit();
  // An id left behind would make beginDrag refuse other fingers once the view is back in the tree.
  dragTouchId_.reset();
  dragging_ = false;
  stopMomentum();
}

void ScrollView::drawScrollBars(DrawList& list, const Transform& toWorld) const {
  if (!scrollBarEnabled_) return;
  const Size view = contentSize();
  const Vec2 slack = alongDirection(minOffset());
  const Color color = kBarColor.withAlpha(scrollBarOpacity_) * displayedColor();
  if (slack.y < 0) {
    const BarSpan bar = barSpan(view.height, innerSize_.height, offset().y);
    list.addRect({view.width - kBarMargin - kBarThickness, bar.start, kBarThickness, bar.length}, toWorld, color);
  }
  if (slack.x < 0) {
    const BarSpan bar = barSpan(view.width, innerSize_.width, offset().x);
    list.addRect({bar.start, kBarMargin, bar.length, kBarThickness}, toWorld, color);
  }
}

}  // namespace engine
