/*
 * Unites the content boxes of the surface nodes in a subtree, carrying each child's transform down
 * to the starting node's space.
 */
#include "engine/render/surface_node.h"

namespace engine {

namespace {

void addDrawnBoxes(const Node& node, const Transform& toBox, Rect& box) {
  if (dynamic_cast<const SurfaceNode*>(&node)) box = box.united(toBox.bounds(Rect::of({}, node.contentSize())));
  for (const Node* child : node.children()) {
    // Only children are tested, so the starting node counts even when hidden.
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
