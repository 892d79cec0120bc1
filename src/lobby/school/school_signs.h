#pragma once

#include <vector>

#include "engine/scene/geometry.h"

/// Where the campus picture paints the signs of the buildings: one over each facility's building, which stands behind
/// its staff, and the main hall's banner in the middle, as the art that paints them writes them out. The boxes are in
/// the local space of a picture of that size, which is the campus picture drawn at any resolution; none without the
/// file.
[[nodiscard]] std::vector<engine::Rect> schoolSignBoxes(engine::Size picture);
