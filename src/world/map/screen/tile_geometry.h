#pragma once

#include "engine/scene/geometry.h"

namespace engine {
class Node;
class TileMap;
class TileLayer;
}  // namespace engine

/// The tile under a point of a staggered map, for tiles of `tileSize`. The point is in map units with y measured
/// downwards from the map's top edge. A point on a diamond's edge belongs to the diamond below it; left of the first
/// diamond of an odd band the column is 0, never -1. The result may lie outside the map.
[[nodiscard]] engine::Vec2 pickStaggeredTile(engine::Vec2 fromTop, engine::Size tileSize);

/// The geometry of a staggered map that a screen shows: the city map and the tutorial's map share it.
class WorldTileGeometry {
 public:
  /// A tile type: the map's edge, where nothing may be done.
  static constexpr int kEdgeTile = 1;
  /// What a tile picture gives as "tiletype".
  static constexpr std::string_view kTileTypeProperty = "tiletype";

  /// Null until the map is loaded; every answer is then the neutral one.
  explicit WorldTileGeometry(const engine::TileMap* map = nullptr) : map_(map) {}

  [[nodiscard]] bool hasMap() const { return map_ != nullptr; }
  /// The centre of the tile in map units; (0, 0) without a map.
  [[nodiscard]] engine::Vec2 tileCenter(engine::Vec2 tile) const;
  /// The tile under a point in map units measured downwards from the top; (0, 0) without a map.
  [[nodiscard]] engine::Vec2 pick(engine::Vec2 fromTop) const;
  /// The tile under a point of the screen (window coordinates, y up).
  [[nodiscard]] engine::Vec2 tileUnderScreenPoint(const engine::Node& layer, engine::Vec2 screen) const;
  /// 1 within three tiles of the left and top edges and two of the right and bottom ones, else the picture's
  /// "tiletype" (0 when it has none, or a negative one).
  [[nodiscard]] int tileType(engine::Vec2 tile) const;
  /// Whether the tile is one of the map's.
  [[nodiscard]] bool contains(engine::Vec2 tile) const;

 private:
  const engine::TileMap* map_;
};

/// The box that a map node's position is kept in.
struct MapBounds {
  float upperX = 0;
  float lowerX = 0;
  float upperY = 0;
  float lowerY = 0;

  /// The upper bound first, then the lower one, which so wins when they cross.
  [[nodiscard]] engine::Vec2 keep(engine::Vec2 position) const;
};
