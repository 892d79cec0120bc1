#include "world/map/model/world_layers.h"

#include <cmath>

#include "engine/tilemap/tile_map.h"

engine::Vec2 tilePosition(const engine::TileMap& map, engine::Vec2 tile) {
  return map.grid().tileCenter(tile);
}

engine::Vec2 tileUnder(const engine::StaggeredGrid& grid, engine::Vec2 fromTop) {
  const float width = grid.tileSize.width;
  const float height = grid.tileSize.height;
  const auto band = static_cast<int>(std::floor(fromTop.y / (height / 2)));
  const bool oddBand = band % 2 != 0;
  const float across = oddBand ? (fromTop.x - width / 2) / width : fromTop.x / width;
  float column = std::floor(across);
  if (oddBand && column == -1) column = 0;
  float unused = 0;
  const float inTileX = std::modf(across, &unused);
  const float inTileY = std::modf((oddBand ? fromTop.y - height / 2 : fromTop.y) / height, &unused);
  const auto row = static_cast<float>(band);
  // The corners of a diamond's upper half belong to the row above.
  if (inTileX < 0.5f && inTileX + inTileY < 0.5f) return {oddBand ? column : column - 1, row - 1};
  if (inTileX >= 0.5f && inTileX - inTileY > 0.5f) return {oddBand ? column + 1 : column, row - 1};
  return {column, row};
}
