#include "engine/render/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

/// Where the renderer puts a point on the frame: perspective draws it towards the centre the further back it lies.
Vec2 projected(Vec3 point, Vec2 center, float eyeDistance) {
  const float depth = 1 - point.z / eyeDistance;
  return center + (point.xy() - center) / depth;
}

/// Cuts a convex polygon to one side of a line, where `inside` is at least 0. The polygon grows by at most a corner.
template <class Inside>
size_t cutPolygon(std::span<const Vec2> polygon, Vec2* out, Inside inside) {
  size_t count = 0;
  for (size_t index = 0; index < polygon.size(); ++index) {
    const Vec2 from = polygon[index];
    const Vec2 to = polygon[(index + 1) % polygon.size()];
    const float fromSide = inside(from);
    const float toSide = inside(to);
    if (fromSide >= 0) out[count++] = from;
    if ((fromSide < 0) != (toSide < 0)) out[count++] = from + (to - from) * (fromSide / (fromSide - toSide));
  }
  return count;
}

/// The area of the part of a triangle that lies in a rectangle.
double areaInside(const std::array<Vec2, 3>& triangle, const Rect& bounds) {
  // A triangle cut by four sides has at most seven corners.
  std::array<Vec2, 8> first{triangle[0], triangle[1], triangle[2]};
  std::array<Vec2, 8> second{};
  size_t count = 3;
  count = cutPolygon({first.data(), count}, second.data(), [&](Vec2 point) { return point.x - bounds.x; });
  count = cutPolygon({second.data(), count}, first.data(), [&](Vec2 point) { return bounds.maxX() - point.x; });
  count = cutPolygon({first.data(), count}, second.data(), [&](Vec2 point) { return point.y - bounds.y; });
  count = cutPolygon({second.data(), count}, first.data(), [&](Vec2 point) { return bounds.maxY() - point.y; });
  double twiceArea = 0;
  for (size_t index = 0; index < count; ++index) twiceArea += first[index].cross(first[(index + 1) % count]);
  return std::abs(twiceArea) / 2;
}

}  // namespace

double DrawList::coverage() const {
  return coverage(indexCount_);
}

double DrawList::coverage(size_t indexEnd) const {
  const Rect frame = Rect::of({}, frameSize_);
  if (frame.empty()) return 0;
  const Vec2 center = frameSize_.center();
  double area = 0;
  for (const Call& call : calls_) {
    const Rect bounds = call.clip.bounds.intersection(frame);
    const size_t end = std::min<size_t>(call.firstIndex + call.indexCount, indexEnd);
    for (size_t index = call.firstIndex; index + 3 <= end; index += 3) {
      std::array<Vec2, 3> triangle;
      for (size_t corner = 0; corner < 3; ++corner) {
        triangle[corner] = projected(vertices_[indices_[index + corner]].position, center, eyeDistance());
      }
      area += areaInside(triangle, bounds);
    }
  }
  return area / (static_cast<double>(frame.width) * frame.height);
}

}  // namespace engine
