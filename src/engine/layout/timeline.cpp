/*
 * Turns elapsed time into a position in frames and poses the animated nodes for it. `step`
 * respects a pause and hands over to `advance`, which moves `frame_`, handles the end of a pass
 * and calls `pose`. The position keeps its fraction, so motions are also applied between whole
 * frames.
 */
#include "engine/layout/timeline.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/animation.h"

namespace engine {
namespace {

/// Sixty steps of a sixtieth of a second must reach frame 60, however they round.
constexpr double kFrameTolerance = 1e-3;

}  // namespace

// `last_` is read through `animation_`, which must stay declared before it.
Timeline::Timeline(std::shared_ptr<const layout::Animation> animation)
    : animation_(std::move(animation)), last_(lastFrame()) {}

int Timeline::lastFrame() const {
  return animation_->lastFrame;
}

int Timeline::currentFrame() const {
  return static_cast<int>(frame_ + kFrameTolerance);
}

void Timeline::play(int first, int last, bool loop) {
  first_ = first;
  last_ = std::max(first, last);
  loop_ = loop;
  playing_ = true;
  // The range has to be set first, because `seek` clamps to it.
  seek(first);
}

void Timeline::seek(int frame) {
  frame_ = std::clamp(frame, first_, last_);
  ended_ = false;
  pose();
}

void Timeline::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  root_ = target;
  if (ended_) seek(first_);
  pose();
}

void Timeline::step(float dt) {
  if (playing_) advance(dt);
}

void Timeline::advance(float seconds) {
  if (ended_) return;
  frame_ = std::max<double>(frame_ + static_cast<double>(seconds) * kFramesPerSecond * speed_, first_);
  const bool passEnded = frame_ >= last_ - kFrameTolerance;
  if (passEnded) {
    const bool wraps = loop_ && last_ > first_;
    // With a range of 10 to 20, frame 23 wraps to 13. A loop over a single frame stays there and
    // never ends.
    frame_ = wraps ? first_ + std::fmod(std::max(frame_ - last_, 0.0), last_ - first_) : last_;
    ended_ = !loop_;
  }
  pose();
  // The callback runs last and from a copy, since it may replace itself or start another play.
  if (const auto callback = passEnded ? lastFrameCallback_ : nullptr) callback();
}

void Timeline::pose() const {
  const auto* root = dynamic_cast<const layout::RootNode*>(root_.get());
  // Nodes and motions are paired by index, so differing counts leave the pose alone.
  if (!root || root->animated.size() != animation_->motions.size()) return;
  for (size_t index = 0; index < root->animated.size(); ++index) {
    if (Node* node = root->animated[index]) animation_->motions[index].apply(*node, static_cast<float>(frame_));
  }
}

}  // namespace engine
