#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/scene/node.h"
#include "fx/re_skeleton_animation.h"
#include "ui/framework/base/game_ui.h"

/// The widgets of that class that are shown under `screen`, from the top left, row by row.
template <class Widget>
std::vector<Widget*> shownWidgets(CGameUI& screen) {
  std::vector<Widget*> found;
  const std::function<void(engine::Node&)> search = [&](engine::Node& node) {
    if (!node.isVisible()) return;
    if (auto* widget = dynamic_cast<Widget*>(&node)) found.push_back(widget);
    for (engine::Node* child : node.children()) search(*child);
  };
  search(screen);
  std::ranges::sort(found, {}, [&](Widget* widget) {
    const engine::Vec2 place = screen.LayerPos(widget);
    return std::pair{-place.y, place.x};
  });
  return found;
}

/// Whether the node carries a red-dot badge: the badge is a skeleton effect among its children.
inline bool hasBadge(const engine::Node& holder) {
  return std::ranges::any_of(holder.children(),
                             [](engine::Node* child) { return dynamic_cast<ReSkeletonAnimation*>(child) != nullptr; });
}
