#pragma once

#include "engine/scene/geometry.h"

/// Where on the screen a layout is placed. The inset anchors push the top and bottom rows outward on screens wider
/// than 16:9. Any other value means the centre.
enum class SCREEN_RANGE {
  LeftTop = 10,
  LeftMiddle = 11,
  LeftBottom = 12,
  CenterTop = 13,
  Center = 14,
  CenterBottom = 15,
  RightTop = 16,
  RightMiddle = 17,
  RightBottom = 18,
  InsetLeftTop = 19,
  InsetLeftMiddle = 20,
  InsetLeftBottom = 21,
  InsetCenterTop = 22,
  InsetCenter = 23,
  InsetCenterBottom = 24,
  InsetRightTop = 25,
  InsetRightMiddle = 26,
  InsetRightBottom = 27,
};

/// How far the inset anchors are pushed outward.
[[nodiscard]] float getUiYAddPosition();

/// The point of an anchor in design space, for the present window.
[[nodiscard]] engine::Vec2 getPositionTarvo(SCREEN_RANGE range);
