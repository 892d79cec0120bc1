#pragma once

#include <vector>

#include "engine/render/surface_node.h"

namespace engine {

/// Keeps shapes of plain colour, in its own space, and draws them in the order in which they were added.
class DrawNode : public SurfaceNode {
 public:
  explicit DrawNode(float lineWidth = 2) : lineWidth_(lineWidth) {}

  void drawLine(Vec2 from, Vec2 to, Color color);
  /// The outline of the rectangle between two opposite corners.
  void drawRect(Vec2 corner, Vec2 opposite, Color color);
  void drawSolidRect(Vec2 corner, Vec2 opposite, Color color);
  void drawSolidCircle(Vec2 center, float radius, int segments, Color color);
  /// A disc with a soft rim.
  void drawDot(Vec2 center, float radius, Color color);
  void clear() { triangles_.clear(); }

  void draw(DrawList& list, const Transform& toWorld) override;

 private:
  void addQuad(const Quad& quad);

  float lineWidth_;
  std::vector<Vertex> triangles_;
};

}  // namespace engine
