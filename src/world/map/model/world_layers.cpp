/*
 * Finds a tile's centre by asking the map's own grid.
 */
#include "world/map/model/world_layers.h"

#include "engine/tilemap/tile_map.h"

engine::Vec2 tilePosition(const engine::TileMap& map, engine::Vec2 tile) {
  return map.grid().tileCenter(tile);
}
