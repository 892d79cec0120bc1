/*
 * Finds nodes by name or tag below a root, tolerating a null root, and draws debugging outlines.
 */
#include "common/node_search.h"

#include "engine/render/draw_node.h"

engine::Node* getChildByName_Tarvo(std::string_view name, engine::Node* root) {
  if (!root || root->name() == name) return root;
  return root->findByName(name);
}

engine::Vec2 getChildByNamePosition_Tarvo(std::string_view name, engine::Node* root) {
  const engine::Node* node = getChildByName_Tarvo(name, root);
  // A miss looks the same as a node placed at (0, 0).
  return node ? node->position() : engine::Vec2{};
}

engine::Node* getChildByTag_Tarvo(int tag, engine::Node* root) {
  return root ? root->findByTag(tag) : nullptr;
}

void rectDrawNode(engine::Node* node, engine::Vec2 position, engine::Rect rect, engine::Color color) {
  if (!node) return;
  if (rect.size() == engine::Size{}) rect = engine::Rect::of({}, node->contentSize());
  // Each call adds another child to `node`; earlier outlines stay.
  auto* outline = node->add<engine::DrawNode>();
  outline->setPosition(position);
  outline->drawRect(rect.origin(), {rect.width, rect.height}, color);
}
