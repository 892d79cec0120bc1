#pragma once

#include <cstdint>

#include "engine/scene/geometry.h"

namespace engine {

/// A vertex as the renderer takes it: in frame space, with the place of its texture in its call.
struct FrameVertex {
  Vec3 position;
  Color color;
  Vec2 uv;
  uint8_t textureSlot = 0;
  uint8_t additive = 0;
  uint8_t look = 0;  ///< The `DrawList::Look` of its surface.

  bool operator==(const FrameVertex&) const = default;
};

/// What a call does with the stencil, which counts the clip shapes that cover a pixel.
enum class StencilUse : uint8_t { Test, Raise, Lower };

/// Where a call may draw.
struct ClipState {
  Rect bounds;  ///< In frame space.
  uint8_t stencilDepth = 0;
  StencilUse stencilUse = StencilUse::Test;

  bool operator==(const ClipState&) const = default;
};

}  // namespace engine
