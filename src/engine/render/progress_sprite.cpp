/*
 * Draws a share of a sprite's picture, as a fan of triangles for a sweep or as one cut quad for a
 * bar. Both work in the picture's own coordinates and leave the placement to the transform that
 * `draw` hands them. Both also keep to the picture's kept box, while the share itself is measured
 * on the whole picture or turn. Nothing is drawn at 0 %.
 */
#include "engine/render/progress_sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr float kFullTurn = 2 * kPi;

/// Where a ray from a point within a box leaves the box.
Vec2 exitPoint(const Rect& box, Vec2 from, Vec2 direction) {
  // The nearer of the two sides ahead wins, and an axis without movement is left out, as it would
  // divide by zero. From (50, 25) in a box of 100 x 50, the direction (1, 1) reaches the top after
  // 25, at (75, 50).
  float distance = std::numeric_limits<float>::max();
  if (direction.x != 0) distance = ((direction.x > 0 ? box.maxX() : box.x) - from.x) / direction.x;
  if (direction.y != 0) distance = std::min(distance, ((direction.y > 0 ? box.maxY() : box.y) - from.y) / direction.y);
  return from + direction * distance;
}

/// The stretch of 0..1 that grows from the midpoint, pushed back inside where it would stick out.
std::pair<float, float> barStretch(float midpoint, float changeRate, float share) {
  // A change rate of 0 gives the full length whatever the share. At a rate of 1 and a share of
  // 0.25, a midpoint of 0.5 gives 0.375..0.625, while a midpoint of 0 would start at -0.125 and is
  // pushed to 0.
  const float length = std::clamp(1 - changeRate + changeRate * share, 0.0f, 1.0f);
  return {std::clamp(midpoint - length / 2, 0.0f, 1 - length), length};
}

}  // namespace

void ProgressSprite::setPercentage(float percentage) {
  // The comparison is false for NaN as well, which therefore becomes 0.
  percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressSprite::draw(DrawList& list, const Transform& toWorld) {
  if (!frame() || frame()->size.empty() || percentage_ == 0) return;
  const Transform transform = pictureToWorld(toWorld, frame()->size);
  if (type_ == Type::Radial) {
    drawSweep(list, transform);
  } else {
    drawBar(list, transform);
  }
}

void ProgressSprite::drawSweep(DrawList& list, const Transform& toWorld) const {
  const SpriteFrame& picture = *frame();
  const Rect box = picture.keptBox();
  // `exitPoint` needs a start within the box, so a midpoint outside the kept part moves to its
  // edge.
  const Vec2 center{std::clamp(midpoint_.x * picture.size.width, box.x, box.maxX()),
                    std::clamp(midpoint_.y * picture.size.height, box.y, box.maxY())};
  const float sense = reversed_ ? -1 : 1;
  const auto vertexAt = [&](Vec2 point) { return Vertex{Vec3{point}, kWhite, picture.uvAt(point)}; };
  const auto rimAt = [&](float angle) {
    return vertexAt(exitPoint(box, center, {sense * std::sin(angle), std::cos(angle)}));
  };
  // The inverse of `rimAt`: x goes first into `atan2`, so that 0 points up and angles grow in the
  // direction of the sweep. Negative results move up a turn, to sort in the order in which the
  // sweep passes them.
  const auto angleOf = [&](float x, float y) {
    const float angle = std::atan2(sense * (x - center.x), y - center.y);
    return angle < 0 ? angle + kFullTurn : angle;
  };

  // A fan of triangles, with a spoke at each corner that the sweep has passed.
  const float end = kFullTurn * percentage_ / 100;
  // The end is sorted in among the corners and so closes the fan. At 30 % of a square about its
  // centre, the end is at 108 degrees: the stops 45 and 108 give two triangles, and the corner at
  // 135 ends the loop. Without the corner spokes, a triangle would cut straight across the corner.
  std::array stops{angleOf(box.x, box.y), angleOf(box.x, box.maxY()), angleOf(box.maxX(), box.y),
                   angleOf(box.maxX(), box.maxY()), end};
  std::ranges::sort(stops);
  Vertex previous = rimAt(0);
  for (const float stop : stops) {
    if (stop > end) break;
    const std::array triangle{vertexAt(center), previous, rimAt(stop)};
    list.addTriangles(materialOf(picture.texture.get()), triangle, toWorld, displayedColor());
    previous = triangle.back();
  }
}

void ProgressSprite::drawBar(DrawList& list, const Transform& toWorld) const {
  const SpriteFrame& picture = *frame();
  const auto [left, width] = barStretch(midpoint_.x, barChangeRate_.x, percentage_ / 100);
  const auto [bottom, height] = barStretch(midpoint_.y, barChangeRate_.y, percentage_ / 100);
  const Size size = picture.size;
  // The stretch is taken from the whole picture, so a low percentage may fall entirely in a
  // trimmed margin and leave nothing to draw.
  const Rect box = picture.keptBox().intersection(
      {left * size.width, bottom * size.height, width * size.width, height * size.height});
  if (box.empty()) return;
  const Quad quad = makeQuad(box, picture.regionOf(box));
  list.addQuads(materialOf(picture.texture.get()), {&quad, 1}, toWorld, displayedColor());
}

}  // namespace engine
