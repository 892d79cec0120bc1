#include "ui/framework/actions/motion_actions.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// A fling's speed is the cosine of an angle that grows at this pace until the kink, and from there evenly to the end.
constexpr float kFlingPace = 160;
constexpr float kFlingKink = 60;
constexpr float kFlingEnd = 90;

/// The sine of a half turn is not quite 0 in floats.
constexpr float kLeastSine = 1e-6f;

}  // namespace

void MoveToBezie::show(Node& node, float t) {
  const auto& [first, second, end] = points_;
  const float u = 1 - t;
  node.setPosition(start_ * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) + end * (t * t * t));
  if (t == 1 && removeOnArrival_) node.removeFromParent();
}

void ScaleToSin::show(Node& node, float t) {
  const float endSine = std::sin(toRadians(to_));
  const float share = std::abs(endSine) < kLeastSine ? 1 : std::sin(toRadians(lerp(from_, to_, t))) / endSine;
  node.setScale(baseScale_ * share);
}

void WorldFadeMove::Repoint(Vec2& point) const {
  point.x = std::max(std::min(point.x, limits.right), limits.left);
  point.y = std::max(std::min(point.y, limits.top), limits.bottom);
}

void WorldFadeMove::show(Node& node, float t) {
  float angle = kFlingPace * t;
  if (angle > kFlingKink) {
    if (!kink_) kink_ = t;
    angle = t == 1 ? kFlingEnd : lerp(kFlingPace * *kink_, kFlingEnd, (t - *kink_) / (1 - *kink_));
  }
  Vec2 position = node.position() + direction_ * std::cos(toRadians(angle));
  Repoint(position);
  node.setPosition(position);
}

void ShakeAction::show(Node& node, float t) {
  const bool forward = std::sin(static_cast<float>(count_) * t * kPi) > 0;
  node.setPosition(forward ? origin_ + offset_ : origin_ - offset_);
}

void ScaleAction::show(Node& node, float t) {
  node.setScale(lerp(from_, to_, std::fmod(t * static_cast<float>(count_), 1.f)));
}
