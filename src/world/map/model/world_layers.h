#pragma once

#include "engine/scene/geometry.h"
#include "engine/scene/ref.h"

namespace engine {
class Node;
class TileMap;
}  // namespace engine

/// The two nodes of a map screen that the world is laid out on. Both share the map's space.
struct WorldLayers {
  // Z-orders on the overlay.
  static constexpr int kLabelZ = 100;
  static constexpr int kRoadZ = 101;
  static constexpr int kFigureZ = 102;

  engine::Weak<engine::Node> objects;  ///< What stands on a tile, with its row as z-order.
  engine::Weak<engine::Node> overlay;  ///< Name tags, marches and the map's popups.
};

/// The centre of a tile, in the space of the map and its layers.
[[nodiscard]] engine::Vec2 tilePosition(const engine::TileMap& map, engine::Vec2 tile);

/// Orders tiles by column, then by row.
struct TileOrder {
  constexpr bool operator()(engine::Vec2 a, engine::Vec2 b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};
