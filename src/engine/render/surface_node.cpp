#include "engine/render/surface_node.h"

#include <algorithm>

namespace engine {

namespace {

void grow(Rect& box, const Rect& part) {
  if (part.empty()) return;
  if (box.empty()) {
    box = part;
    return;
  }
  const float right = std::max(box.maxX(), part.maxX());
  const float top = std::max(box.maxY(), part.maxY());
  box.x = std::min(box.x, part.x);
  box.y = std::min(box.y, part.y);
  box.width = right - box.x;
  box.height = top - box.y;
}

void addDrawnBoxes(const Node& node, const Transform& toBox, Rect& box) {
  if (dynamic_cast<const SurfaceNode*>(&node)) grow(box, toBox.bounds(Rect::of({}, node.contentSize())));
  for (const Node* child : node.children()) {
    if (child->isVisible()) addDrawnBoxes(*child, toBox * child->localTransform(), box);
  }
}

}  // namespace

Rect drawnBox(const Node& node) {
  Rect box;
  addDrawnBoxes(node, {}, box);
  return box;
}

}  // namespace engine
