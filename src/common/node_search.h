#pragma once

#include <string_view>

#include "engine/scene/node.h"

// Searches go depth first in child order. They give null for a null root, and report no miss.

/// The root itself or the first node below it with that name.
[[nodiscard]] engine::Node* getChildByName_Tarvo(std::string_view name, engine::Node* root);
/// The same, when that node is a `T`.
template <class T>
[[nodiscard]] T* getChildByName_Tarvo(std::string_view name, engine::Node* root) {
  return dynamic_cast<T*>(getChildByName_Tarvo(name, root));
}
/// The position of that node, or (0, 0).
[[nodiscard]] engine::Vec2 getChildByNamePosition_Tarvo(std::string_view name, engine::Node* root);

/// Shows or hides a node that may be missing.
inline void setShown(engine::Node* node, bool shown) {
  if (node) node->setVisible(shown);
}

/// The first node below the root with that tag; never the root.
[[nodiscard]] engine::Node* getChildByTag_Tarvo(int tag, engine::Node* root);

/// A debugging aid: adds an outline under `node`, from the rectangle's origin to the point (width, height), or around
/// the node's content when the rectangle is empty.
void rectDrawNode(engine::Node* node, engine::Vec2 position, engine::Rect rect, engine::Color color);
