#pragma once

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/text.h"

/// The smallest font size on the screen of the shown, non-empty texts of the node and below it; 0 when there are none.
inline float smallestTextSize(const engine::Node& node) {
  float smallest = 0;
  if (const auto* text = dynamic_cast<const engine::Text*>(&node); text && !text->text().empty()) {
    smallest = text->shownFontSize() * (text->toWorld({0, 1}).y - text->toWorld({0, 0}).y);
  }
  for (const auto& child : node.children()) {
    if (!child->isVisible()) continue;
    const float below = smallestTextSize(*child);
    if (below > 0) smallest = smallest == 0 ? below : std::min(smallest, below);
  }
  return smallest;
}
