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

/// Two triangles, (0, 1, 2) and (3, 2, 1): for instance top left, bottom left, top right, bottom right.
using Quad = std::array<Vertex, 4>;

}  // namespace engine
