#pragma once

#include <cmath>

#include "engine/scene/geometry.h"

namespace engine {

/// Whether perspective leaves a point where it is, give or take the rounding errors of a turn.
inline bool liesInFrame(Vec3 point) {
  return std::abs(point.z) < 0.01f;
}

inline bool liesInFrame(const Transform& toWorld) {
  return liesInFrame(toWorld.origin) && liesInFrame(toWorld.xAxis) && liesInFrame(toWorld.yAxis);
}

}  // namespace engine
