/*
 * Turns lines, rectangles, discs and dots into coloured triangles at the moment they are added,
 * and hands the stored list over at each draw. Quads pass through `addQuad`, while solid circles
 * push their triangles directly. The list grows until `clear`, so shapes that change from frame to
 * frame need clearing before they are added again.
 */
#include "engine/render/draw_node.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

constexpr int kDotSegments = 64;
constexpr float kDotRimWidth = 1.5f;

Vertex vertexAt(Vec2 point, Color color) {
  return {Vec3{point}, color, {}};
}

Vec2 spoke(int index, int count) {
  // The modulo makes the last spoke equal the first exactly: with 64 spokes, index 64 gives angle
  // 0 rather than a rounded 2π, so the ring closes without a crack.
  const float angle = 2 * kPi * static_cast<float>(index % count) / static_cast<float>(count);
  return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void DrawNode::drawLine(Vec2 from, Vec2 to, Color color) {
  const Vec2 along = (to - from).normalized();
  // Half the width goes to either side: from (0, 0) to (10, 0) with width 2, the quad spans y from
  // -1 to 1. The ends are not lengthened.
  const Vec2 aside = Vec2{-along.y, along.x} * (lineWidth_ / 2);
  addQuad({vertexAt(from + aside, color), vertexAt(from - aside, color), vertexAt(to + aside, color),
           vertexAt(to - aside, color)});
}

void DrawNode::drawRect(Vec2 corner, Vec2 opposite, Color color) {
  const auto [left, right] = std::minmax(corner.x, opposite.x);
  const auto [bottom, top] = std::minmax(corner.y, opposite.y);
  const float half = lineWidth_ / 2;
  // The horizontal bars take the corners and the uprights stop short of them, so a translucent
  // outline has no darker corners. For (0, 0) to (10, 10) with width 2, the bars span x from -1 to
  // 11 and the uprights y from 1 to 9.
  for (const float y : {bottom, top}) drawSolidRect({left - half, y - half}, {right + half, y + half}, color);
  for (const float x : {left, right}) drawSolidRect({x - half, bottom + half}, {x + half, top - half}, color);
}

void DrawNode::drawSolidRect(Vec2 corner, Vec2 opposite, Color color) {
  addQuad(makeQuad({corner.x, corner.y, opposite.x - corner.x, opposite.y - corner.y}, {}, color));
}

void DrawNode::drawSolidCircle(Vec2 center, float radius, int segments, Color color) {
  for (int index = 0; index < segments; ++index) {
    for (const Vec2 direction : {Vec2{}, spoke(index, segments), spoke(index + 1, segments)}) {
      triangles_.push_back(vertexAt(center + direction * radius, color));
    }
  }
}

void DrawNode::drawDot(Vec2 center, float radius, Color color) {
  // A radius below the rim's width leaves a core of 0, and the fade then starts at the centre.
  const float core = std::max(radius - kDotRimWidth, 0.0f);
  drawSolidCircle(center, core, kDotSegments, color);
  for (int index = 0; index < kDotSegments; ++index) {
    const Vec2 from = spoke(index, kDotSegments);
    const Vec2 to = spoke(index + 1, kDotSegments);
    addQuad({vertexAt(center + from * core, color), vertexAt(center + from * radius, color.withAlpha(0)),
             vertexAt(center + to * core, color), vertexAt(center + to * radius, color.withAlpha(0))});
  }
}

void DrawNode::addQuad(const Quad& quad) {
  for (const uint32_t corner : kQuadCorners) triangles_.push_back(quad[corner]);
}

void DrawNode::draw(DrawList& list, const Transform& toWorld) {
  list.addTriangles(materialOf(nullptr), triangles_, toWorld, displayedColor());
}

}  // namespace engine
