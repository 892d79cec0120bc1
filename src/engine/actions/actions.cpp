/*
 * Builds the stock actions that work on one node, pass the time or call back. Any starting value
 * is read when the action starts, not when it is made, and `update` then writes the node for a
 * given fraction. `Change` interpolates from such a value, `Travel` shares the position with other
 * movers, and `Tween` needs no starting value. Instant actions are tweens of duration 0, whose
 * first step is also their last.
 */
#include "engine/actions/actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"

namespace engine::act {
namespace {

constexpr float kFullTurn = 360;

/// Reads a starting value from the node, then applies `(node, start, t)` at every step.
template <class Read, class Apply>
class Change final : public IntervalAction {
 public:
  Change(float duration, Read read, Apply apply) : IntervalAction(duration), read_(read), apply_(std::move(apply)) {}

  void startWithTarget(Node* node) override {
    IntervalAction::startWithTarget(node);
    // `std::invoke` accepts a member function such as `&Node::opacity` as well as a free one such
    // as `scaleOf`. Reading here lets a restart begin from the node's value at that moment.
    start_ = std::invoke(read_, *node);
  }
  void update(float t) override { apply_(*target(), start_, t); }

 private:
  Read read_;
  Apply apply_;
  std::invoke_result_t<Read, Node&> start_{};
};

template <class Read, class Apply>
Timed change(float duration, Read read, Apply apply) {
  return make<Change<Read, Apply>>(duration, read, std::move(apply));
}

class Tween final : public IntervalAction {
 public:
  Tween(float duration, std::function<void(Node&, float)> apply) : IntervalAction(duration), apply_(std::move(apply)) {}
  void update(float t) override { apply_(*target(), t); }

 private:
  std::function<void(Node&, float)> apply_;
};

/// A straight move, with hops on the way when `jumps` is not 0.
class Travel final : public IntervalAction {
 public:
  enum class Goal { Position, Offset };

  Travel(float duration, Goal kind, Vec2 goal, float height = 0, int jumps = 0)
      : IntervalAction(duration), kind_(kind), goal_(goal), height_(height), jumps_(static_cast<float>(jumps)) {}

  void startWithTarget(Node* node) override {
    IntervalAction::startWithTarget(node);
    from_ = node->position3D().xy();
    to_ = kind_ == Goal::Position ? goal_ : from_ + goal_;
    placed_ = from_;
  }

  void update(float t) override {
    const Vec3 current = target()->position3D();
    // Any difference from the place last written here is someone else's doing. If another action
    // has shifted the node by (5, 0), both ends shift by (5, 0), so the rest of the path keeps
    // that movement instead of undoing it.
    const Vec2 movedByOthers = current.xy() - placed_;
    from_ += movedByOthers;
    to_ += movedByOthers;

    // `hop` runs from 0 to 1 within each jump. With 2 jumps, t = 0.25 gives hop 0.5 and the full
    // height, while t = 1 gives hop 0 and lands on the goal. With 0 jumps the path stays straight.
    const float hop = std::fmod(t * jumps_, 1.0f);
    placed_ = lerp(from_, to_, t) + Vec2{0, height_ * 4 * hop * (1 - hop)};
    target()->setPosition3D(Vec3{placed_, current.z});
  }

 private:
  Goal kind_;
  Vec2 goal_;
  float height_;
  float jumps_;
  Vec2 from_;
  Vec2 to_;
  Vec2 placed_;
};

Vec2 scaleOf(const Node& node) {
  return {node.scaleX(), node.scaleY()};
}

void setScale(Node& node, Vec2 scale) {
  node.setScale(scale.x, scale.y);
}

}  // namespace

Timed moveTo(float duration, Vec2 position) {
  return make<Travel>(duration, Travel::Goal::Position, position);
}

Timed moveBy(float duration, Vec2 offset) {
  return make<Travel>(duration, Travel::Goal::Offset, offset);
}

Timed jumpTo(float duration, Vec2 position, float height, int jumps) {
  return make<Travel>(duration, Travel::Goal::Position, position, height, jumps);
}

Timed jumpBy(float duration, Vec2 offset, float height, int jumps) {
  return make<Travel>(duration, Travel::Goal::Offset, offset, height, jumps);
}

Timed bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
  // Unlike `Travel`, this works from the start alone, so movement by others is overwritten at each
  // step, z included.
  return change(duration, &Node::position3D, [=](Node& node, Vec3 start, float t) {
    const float u = 1 - t;
    const Vec2 point =
        start.xy() * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    node.setPosition3D(Vec3{point, start.z});
  });
}

Timed scaleTo(float duration, float scale) {
  return scaleTo(duration, scale, scale);
}

Timed scaleTo(float duration, float x, float y) {
  return change(duration, scaleOf, [=](Node& node, Vec2 start, float t) { setScale(node, lerp(start, {x, y}, t)); });
}

Timed scaleBy(float duration, float factor) {
  return change(duration, scaleOf,
                [=](Node& node, Vec2 start, float t) { setScale(node, lerp(start, start * factor, t)); });
}

Timed rotateTo(float duration, float degrees) {
  return change(duration, &Node::rotation, [=](Node& node, float start, float t) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the rotation runs from
    // -10 to 10 and ends on the requested number.
    const float turn = std::remainder(degrees - start, kFullTurn);
    node.setRotation(lerp(degrees - turn, degrees, t));
  });
}

Timed rotateBy(float duration, float degrees) {
  return change(duration, &Node::rotationSkew, [=](Node& node, Vec2 start, float t) {
    node.setRotationSkew(start + Vec2{degrees, degrees} * t);
  });
}

Timed fadeTo(float duration, uint8_t opacity) {
  return change(duration, &Node::opacity, [=](Node& node, uint8_t start, float t) {
    // A curve may overshoot: from 0 to 255, a fraction of 1.1 gives about 280, which would not fit
    // a `uint8_t`.
    node.setOpacity(static_cast<uint8_t>(std::clamp(lerp<float>(start, opacity, t), 0.0f, 255.0f)));
  });
}

Timed fadeIn(float duration) {
  return fadeTo(duration, UINT8_MAX);
}

Timed fadeOut(float duration) {
  return fadeTo(duration, 0);
}

Timed blink(float duration, int times) {
  return change(duration, &Node::isVisible, [=](Node& node, bool wasVisible, float t) {
    // With `times` 2, t = 0.2 gives 0.4 and hides the node, and t = 0.3 gives 0.6 and shows it.
    // The last step restores what was read at the start.
    const bool inSecondHalf = std::fmod(t * static_cast<float>(times), 1.0f) > 0.5f;
    node.setVisible(t == 1 ? wasVisible : inSecondHalf);
  });
}

Timed delay(float duration) {
  return make<IntervalAction>(duration);
}

Timed tween(float duration, std::function<void(float)> apply) {
  return make<Tween>(duration, [apply = std::move(apply)](Node&, float t) { apply(t); });
}

Timed call(std::function<void()> callback) {
  // With duration 0 the callback runs once, in the first step.
  return make<Tween>(0, [callback = std::move(callback)](Node&, float) {
    if (callback) callback();
  });
}

Timed show() {
  return make<Tween>(0, [](Node& node, float) { node.setVisible(true); });
}

Timed hide() {
  return make<Tween>(0, [](Node& node, float) { node.setVisible(false); });
}

Timed removeSelf() {
  return make<Tween>(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine::act
