#pragma once

#include <span>

#include "engine/render/draw_list.h"

namespace engine {

/// The `DrawList::Look` of a surface: a triangle, a quad, or the eight corners of a box around a hole, whose first four
/// are the box's as in a quad. `samplesOpaquePixels` tells that all of the picture that the surface samples is opaque,
/// though the picture may not be.
[[nodiscard]] uint8_t lookOf(const Material& material, std::span<const DrawList::FrameVertex> corners, float pixelScale,
                             bool samplesOpaquePixels = false);

/// Whether a quad, upright on a frame of `pixelScale` pixels to the unit, puts each pixel of its picture of `picture`
/// pixels on one pixel of the frame, centre on centre, mirrored or not. Then every pixel of the frame samples the
/// middle of one of the picture's, where linear filtering gives what the nearest pixel does. The corners are in the
/// order top left, bottom left, top right, bottom right, and the quad's picture is mapped on it as a parallelogram.
[[nodiscard]] bool mapsPixelsOneToOne(std::span<const DrawList::FrameVertex, 4> quad, PixelSize picture,
                                      float pixelScale);

}  // namespace engine
