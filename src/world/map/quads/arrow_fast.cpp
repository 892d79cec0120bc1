#include "world/map/quads/arrow_fast.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/draw_list.h"
#include "registry/enums.h"

namespace {

using engine::Vec2;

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
  if (type_ == RoadType::FarStranger && length_ >= kShortFormSegments * segmentLength()) {
    length_ = segmentLength();
    start_ = end - direction_ * length_;
  }
  scrollSpeed_ = std::min(speed / pictureSize().height, kMaxScrollSpeed);
  scheduleUpdate();
}

int ArrowFast::segmentCount() const {
  return length_ > 0 ? static_cast<int>(std::ceil(length_ / segmentLength())) : 0;
}

engine::Quad ArrowFast::segment(int index) const {
  const float from = static_cast<float>(index) * segmentLength();
  const float to = std::min(from + segmentLength(), length_);
  const Vec2 back = start_ + direction_ * from;
  const Vec2 front = start_ + direction_ * to;
  const Vec2 left = Vec2{-direction_.y, direction_.x} * (pictureSize().width / 2);
  const float backV = scroll_ + kPeriod;
  const float frontV = backV - (to - from) / pictureSize().height;
  const auto corner = [](Vec2 point, Vec2 uv) { return engine::Vertex{engine::Vec3{point}, engine::kWhite, uv}; };
  return {corner(front - left, {0, frontV}), corner(back - left, {0, backV}), corner(front + left, {1, frontV}),
          corner(back + left, {1, backV})};
}

void ArrowFast::update(float dt) {
  scroll_ += scrollSpeed_ * dt;
  if (scroll_ > kPeriod) scroll_ -= kPeriod;
}

void ArrowFast::draw(engine::DrawList& list, const engine::Transform& toWorld) {
  if (length_ <= 0) return;
  // Only the segments that lie level with the view, measured along the road, can show.
  const engine::Rect view = toWorld.unapplyBounds(list.visibleBounds());
  const float middle = (view.center() - start_).dot(direction_);
  const float reach = (std::abs(direction_.x) * view.width + std::abs(direction_.y) * view.height) / 2;
  const auto segmentAt = [this](float distance) {
    return static_cast<int>(std::clamp(distance, 0.f, length_) / segmentLength());
  };
  const int last = std::min(segmentAt(middle + reach), segmentCount() - 1);
  for (int index = segmentAt(middle - reach); index <= last; ++index) drawQuad(list, segment(index), toWorld);
}
