#include "engine/render/surface_look.h"

#include "engine/render/shader.h"
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How far from a whole pixel a place may lie: what the rounding of a frame's transforms leaves, and well below what
/// linear filtering tells apart.
constexpr float kTolerance = 1.f / 1024;

bool isWhole(float pixels) {
  return std::abs(pixels - std::round(pixels)) < kTolerance;
}

bool isNear(float first, float second) {
  return std::abs(first - second) < kTolerance;
}

/// One axis: the frame's pixels from `start` over `length`, against the picture's from `texel` over `texels`. The
/// middles of pixels lie half way between whole numbers on both, and one maps onto the other when the picture's place
/// of the frame's 0 is whole. The edges do not matter: a pixel is filled where its middle is.
bool mapsAxis(float start, float length, float texel, float texels) {
  if (length == 0 || !isNear(std::abs(length), std::abs(texels))) return false;
  const float direction = (length > 0) == (texels > 0) ? 1.f : -1.f;
  return isWhole(texel - direction * start);
}

}  // namespace

bool mapsPixelsOneToOne(std::span<const DrawList::FrameVertex, 4> quad, PixelSize picture, float pixelScale) {
  const auto& topLeft = quad[0];
  const auto& bottomLeft = quad[1];
  const auto& topRight = quad[2];
  const auto& bottomRight = quad[3];
  const Vec3 across = topRight.position - topLeft.position;
  const Vec3 down = bottomLeft.position - topLeft.position;
  const Vec2 uvAcross = topRight.uv - topLeft.uv;
  const Vec2 uvDown = bottomLeft.uv - topLeft.uv;
  if (across.y != 0 || down.x != 0 || uvAcross.y != 0 || uvDown.x != 0) return false;
  // The cheapest tests first: most surfaces that fail, fail them.
  const float width = static_cast<float>(picture.width);
  const float height = static_cast<float>(picture.height);
  const bool mapsAxes =
      mapsAxis(topLeft.position.x * pixelScale, across.x * pixelScale, topLeft.uv.x * width, uvAcross.x * width) &&
      mapsAxis(topLeft.position.y * pixelScale, down.y * pixelScale, topLeft.uv.y * height, uvDown.y * height);
  if (!mapsAxes) return false;
  const bool isParallelogram =
      bottomRight.position == topLeft.position + across + down && bottomRight.uv == topLeft.uv + uvAcross + uvDown;
  // Perspective moves what does not lie in the frame's plane.
  return isParallelogram &&
         std::all_of(quad.begin(), quad.end(), [](const auto& corner) { return std::abs(corner.position.z) < 1e-4f; });
}

uint8_t lookOf(const Material& material, std::span<const DrawList::FrameVertex> corners, float pixelScale,
               bool samplesOpaquePixels) {
  // Another shader may sample around a point or change what is opaque.
  if (material.shader && !material.shader->shader().isPlain()) return 0;
  const Texture& texture = material.texture ? *material.texture : Texture::white();
  // A plain colour is the same wherever it is sampled; a box around a hole maps its picture as its box does.
  const bool isExact = std::holds_alternative<Texture::Solid>(texture.source()) ||
                       (corners.size() >= 4 && mapsPixelsOneToOne(corners.first<4>(), texture.pixelSize(), pixelScale));
  const bool isOpaque = material.blend == Blend::Normal && (samplesOpaquePixels || texture.isOpaque()) &&
                        std::ranges::all_of(corners, [](const auto& corner) { return corner.color.a == 255; });
  return (isExact ? DrawList::kExactPixels : 0) | (isOpaque ? DrawList::kOpaque : 0);
}

}  // namespace engine
