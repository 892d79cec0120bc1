#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/geometry.h"

namespace engine {

class ShaderState;
class Texture;

/// How a colour combines with what is behind it.
enum class Blend : uint8_t {
  Normal,
  Additive,  ///< Shares draw calls with `Normal`.
  Multiply,
  Screen,
  Brighten,  ///< Source x destination + destination.
};

/// What a surface is drawn with. It only borrows its parts, for the length of a call.
struct Material {
  Texture* texture = nullptr;           ///< Null for plain colour.
  const ShaderState* shader = nullptr;  ///< Null for the plain look.
  Blend blend = Blend::Normal;
};

/// A corner of a surface. Its colour has straight alpha and tints the texture, whose top is at v = 0.
struct Vertex {
  Vec3 position;
  Color color;
  Vec2 uv;
};

/// Two triangles: for instance top left, bottom left, top right, bottom right.
using Quad = std::array<Vertex, 4>;
inline constexpr std::array<uint32_t, 6> kQuadCorners{0, 1, 2, 3, 2, 1};

/// An upright quad over `box` that shows `region`, whose origin is its top left corner in texture coordinates.
[[nodiscard]] constexpr Quad makeQuad(const Rect& box, const Rect& region, Color color = kWhite) {
  return {{{{box.x, box.maxY(), 0}, color, {region.x, region.y}},
           {{box.x, box.y, 0}, color, {region.x, region.maxY()}},
           {{box.maxX(), box.maxY(), 0}, color, {region.maxX(), region.y}},
           {{box.maxX(), box.y, 0}, color, {region.maxX(), region.maxY()}}}};
}

}  // namespace engine
