#pragma once

#include <algorithm>

#include "engine/scene/node.h"
#include "world/popups/commands/game_world_soldier_cell.h"

/// How much of its panel's width the first soldier row of a march's soldier list fills (0 without a row).
inline float soldierRowShare(const engine::Node& popup) {
  const engine::Node* list = popup.findByName("list_view");
  engine::Node* row = popup.findByName("node_soldier_img");
  while (row && !dynamic_cast<GameWorldSoldierCell*>(row)) row = row->parent();
  if (!list || !list->parent() || !row) return 0;
  float width = 0;
  for (const engine::Node* part : row->children()) width = std::max(width, part->worldBounds().width);
  return width / list->parent()->worldBounds().width;
}
