/*
 * Works out rectangle overlaps and unions, builds basic transforms, and carries points and
 * rectangles through a transform or back. Both box functions share one helper that maps the four
 * corners and encloses the results.
 */
#include "engine/scene/geometry.h"

#include <algorithm>

namespace engine {
namespace {

// Finite, so that subtracting two such coordinates gives zero and not NaN: a box mapped back
// through a collapsed plane has no size.
constexpr float kFarAway = 1e30f;

template <class Map>
Rect boundsOfCorners(const Rect& rect, Map map) {
  // Starting from a mapped corner, not from zero, keeps the origin out of a box that does not
  // reach it.
  Vec2 low = map(rect.origin());
  Vec2 high = low;
  for (const Vec2 corner : {Vec2{rect.maxX(), rect.y}, Vec2{rect.x, rect.maxY()}, Vec2{rect.maxX(), rect.maxY()}}) {
    const Vec2 point = map(corner);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  const float right = std::min(maxX(), other.maxX());
  const float top = std::min(maxY(), other.maxY());
  // Spans 0 to 10 and 20 to 30 give left 20 and right 10; the limit turns that -10 into an empty
  // width.
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

Rect Rect::united(const Rect& other) const {
  if (other.empty()) return *this;
  if (empty()) return other;
  const float left = std::min(x, other.x);
  const float bottom = std::min(y, other.y);
  return {left, bottom, std::max(maxX(), other.maxX()) - left, std::max(maxY(), other.maxY()) - bottom};
}

Transform Transform::translation(Vec3 offset) {
  Transform transform;
  transform.origin = offset;
  return transform;
}

Transform Transform::scaling(float x, float y) {
  return {{x, 0, 0}, {0, y, 0}, {0, 0, 1}, {}};
}

Transform Transform::rotationX(float radians) {
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {{1, 0, 0}, {0, cos, sin}, {0, -sin, cos}, {}};
}

Transform Transform::rotationY(float radians) {
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {{cos, 0, -sin}, {0, 1, 0}, {sin, 0, cos}, {}};
}

Transform Transform::rotationZ(float radians) {
  const float cos = std::cos(radians);
  const float sin = std::sin(radians);
  return {{cos, sin, 0}, {-sin, cos, 0}, {0, 0, 1}, {}};
}

Rect Transform::bounds(const Rect& rect) const {
  return boundsOfCorners(rect, [this](Vec2 corner) { return apply(corner).xy(); });
}

Vec2 Transform::unapply(Vec2 point) const {
  const float determinant = xAxis.xy().cross(yAxis.xy());
  if (determinant == 0) return {kFarAway, kFarAway};
  const Vec2 offset = point - origin.xy();
  // Cramer's rule on the x and y parts. With axes (2, 0) and (0, 4) and origin (10, 10), the point
  // (14, 18) has offset (4, 8) and determinant 8, giving (16, 16) / 8 = (2, 2).
  return Vec2{offset.cross(yAxis.xy()), xAxis.xy().cross(offset)} / determinant;
}

Rect Transform::unapplyBounds(const Rect& rect) const {
  return boundsOfCorners(rect, [this](Vec2 corner) { return unapply(corner); });
}

}  // namespace engine
