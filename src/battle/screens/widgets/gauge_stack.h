#pragma once

#include <cstdint>
#include <span>

#include "engine/scene/geometry.h"

/// A gauge over a fighter, as the stacking sees it: all in screen space, with y going up.
struct StackedGauge {
  engine::Rect box;    ///< Where it stands unlifted.
  float ground = 0;    ///< The height of its fighter's feet.
  uint32_t order = 0;  ///< Breaks a tie between fighters who stand as high.
  float lift = 0;      ///< The answer: how far it rises.
};

/// Lifts the gauges of fighters in a crowd, so that none covers another.
///
/// The gauge of the fighter nearest the viewer, the lowest on the screen, stays where it is, and each gauge behind it
/// rises just above the gauges that it would meet. The order depends on where the fighters stand, not on the order
/// they are drawn in, so the gauges keep still while the fighters do. A gauge that would have to rise over more than
/// two others stays where it is, and is covered in place.
void stackGauges(std::span<StackedGauge> gauges);
