#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
class TileMap;
}  // namespace engine

/// The two nodes of a map screen that the world is laid out on. Both share the map's space.
struct WorldLayers {
  // Z-orders on the overlay: names read in front of the roads and figures of marches, and the panels of battles in
  // front of the names.
  static constexpr int kRoadZ = 99;
  static constexpr int kFigureZ = 100;
  static constexpr int kLabelZ = 101;
  static constexpr int kPanelZ = 102;

  engine::Weak<engine::Node> objects;  ///< What stands on a tile, with its row as z-order.
  engine::Weak<engine::Node> overlay;  ///< Name tags, marches and the map's popups.
};

/// The centre of a tile, in the space of the map and its layers.
[[nodiscard]] engine::Vec2 tilePosition(const engine::TileMap& map, engine::Vec2 tile);

/// Orders tiles by column, then by row.
struct TileOrder {
  constexpr bool operator()(engine::Vec2 a, engine::Vec2 b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};
