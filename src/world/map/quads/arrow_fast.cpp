/*
 * Draws a march's road as a chain of textured quads whose pattern scrolls towards the end.
 * `SetArrowType` comes first, since the picture's size and the type shape what `CreateArrow`
 * builds. `update` then moves the scroll, and `draw` refreshes the texture coordinates of just the
 * segments that it submits.
 */
#include "world/map/quads/arrow_fast.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/draw_list.h"
#include "registry/enums.h"

namespace {

using engine::Vec2;

// Indexed by road type, so the order matters; the last two types share a picture.
constexpr std::array kPictures{"ui_roadarrow_blue.png", "ui_roadarrow_green.png", "ui_roadarrow_red.png",
                               "ui_roadarrow_red.png"};
constexpr float kMaxScrollSpeed = 20;
/// The share of the picture's height after which its pattern repeats.
constexpr float kPeriod = 0.5f;
constexpr float kShortFormSegments = 31;

}  // namespace

void ArrowFast::SetArrowType(RoadType type) {
  type_ = type;
  CreateTexture(kPictures.at(toIndex(type)));
}

void ArrowFast::CreateArrow(Vec2 start, Vec2 end, float speed) {
  if (pictureSize().empty()) return;
  start_ = start;
  direction_ = (end - start).normalized();
  length_ = start.distance(end);
  quads_.clear();
  spans_.clear();
  if (type_ == RoadType::FarStranger && length_ >= kShortFormSegments * segmentLength()) {
    ArrowOtherMiniMake();
  } else {
    ArrowMake();
  }
  // From map units to picture heights per second, the unit of `scroll_`: a speed of 128 on a
  // picture 64 high gives 2.
  scrollSpeed_ = std::min(speed / pictureSize().height, kMaxScrollSpeed);
  scheduleUpdate();
}

void ArrowFast::ArrowMake() {
  const float step = segmentLength();
  // Rounded up, so the last segment may be short: a length of 100 with a step of 32 gives 4
  // segments, the last from 96 to 100.
  const auto segments = static_cast<int>(std::ceil(length_ / step));
  for (int index = 0; index < segments; ++index) {
    const float from = static_cast<float>(index) * step;
    addSegment(from, std::min(from + step, length_));
  }
}

void ArrowFast::ArrowOtherMiniMake() {
  // Keeps only the last segment before the end. `start_` and `length_` change with it, because
  // `draw` measures along the road from them.
  start_ += direction_ * (length_ - segmentLength());
  length_ = segmentLength();
  addSegment(0, length_);
}

void ArrowFast::addSegment(float from, float to) {
  const Vec2 back = start_ + direction_ * from;
  const Vec2 front = start_ + direction_ * to;
  const Vec2 left = Vec2{-direction_.y, direction_.x} * (pictureSize().width / 2);
  const auto corner = [](Vec2 point) { return engine::Vertex{engine::Vec3{point}, engine::kWhite, {}}; };
  quads_.push_back({corner(front - left), corner(back - left), corner(front + left), corner(back + left)});
  // One span for each quad, at the same index: 16 units of a picture 64 high cover 0.25 of it, so
  // a short segment cuts the pattern instead of squeezing it.
  spans_.push_back((to - from) / pictureSize().height);
}

void ArrowFast::updateQuadpos(int first, int last) {
  const float backV = scroll_ + kPeriod;
  for (int index = first; index <= last; ++index) {
    // The front has the smaller V. With a scroll of 0.1 and a span of 0.25, V runs from 0.6 at the
    // back to 0.35 at the front, and a growing scroll carries the pattern forward.
    const float frontV = backV - spans_[index];
    engine::Quad& quad = quads_[index];
    quad[0].uv = {0, frontV};
    quad[1].uv = {0, backV};
    quad[2].uv = {1, frontV};
    quad[3].uv = {1, backV};
  }
}

engine::Quad ArrowFast::segment(int index) {
  updateQuadpos(index, index);
  return quads_.at(index);
}

void ArrowFast::update(float dt) {
  scroll_ += scrollSpeed_ * dt;
  // The pattern repeats after a period, so stepping back by one does not show.
  if (scroll_ > kPeriod) scroll_ -= kPeriod;
}

void ArrowFast::draw(engine::DrawList& list, const engine::Transform& toWorld) {
  if (quads_.empty()) return;
  // Only the segments that lie level with the view, measured along the road, can show.
  const engine::Rect view = toWorld.unapplyBounds(list.visibleBounds());
  const float middle = (view.center() - start_).dot(direction_);
  // Half the view's extent along the road: a view of 200 by 100 and a direction of (0.6, 0.8) give
  // (120 + 80) / 2 = 100.
  const float reach = (std::abs(direction_.x) * view.width + std::abs(direction_.y) * view.height) / 2;
  const auto segmentAt = [this](float distance) {
    return static_cast<int>(std::clamp(distance, 0.f, length_) / segmentLength());
  };
  const int first = segmentAt(middle - reach);
  // A distance equal to the whole length can land one past the last segment: 96 / 32 = 3, where
  // the indices end at 2.
  const int last = std::min(segmentAt(middle + reach), segmentCount() - 1);
  if (first > last) return;
  updateQuadpos(first, last);
  updateRander(list, std::span{quads_}.subspan(first, last - first + 1), toWorld);
}
