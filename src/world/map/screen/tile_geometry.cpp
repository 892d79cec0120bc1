/*
 * Finds the tile of a staggered map under a point and tells what kind of tile it is. A screen
 * point becomes a point of the layer, has its y turned to count from the top and is scaled in
 * pick, after which the band arithmetic chooses the diamond. The geometry only reads the map it
 * points to, so that map has to outlive it.
 */
#include "world/map/screen/tile_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/tilemap/tile_map.h"

using engine::Vec2;

namespace {

/// A point in the upper corners of a diamond's band belongs to the row above.
Vec2 pickInBand(float u, float v, float leftColumn, float rightColumn, float band, float column) {
  double whole = 0;
  // The band holds the upper half of its own diamonds, so fy stays below 0.5 on the map. With 100
  // by 50 tiles, (210, 55) lies in band 2 with fractions 0.1 and 0.1; their sum is under 0.5,
  // which gives tile (1, 1). (250, 60) gives 0.5 and 0.2 and stays in (2, 2).
  const auto fx = static_cast<float>(std::modf(static_cast<double>(u), &whole));
  const auto fy = static_cast<float>(std::modf(static_cast<double>(v), &whole));
  if (fx < 0.5f && fx + fy < 0.5f) return {leftColumn, band - 1};
  if (fx >= 0.5f && fx - fy > 0.5f) return {rightColumn, band - 1};
  return {column, band};
}

}  // namespace

Vec2 pickStaggeredTile(Vec2 fromTop, engine::Size tileSize) {
  const float width = tileSize.width;
  const float height = tileSize.height;
  if (width <= 0 || height <= 0) return {};
  const float band = std::floor(fromTop.y / (height / 2));
  // Compared with 0, not 1, because a negative odd band leaves a remainder of -1.
  const bool odd = static_cast<long long>(band) % 2 != 0;
  if (!odd) {
    const float u = fromTop.x / width;
    const float column = std::floor(u);
    return pickInBand(u, fromTop.y / height, column - 1, column, band, column);
  }
  const float u = (fromTop.x - width / 2) / width;
  float column = std::floor(u);
  // With 100 by 50 tiles, (20, 30) has u = -0.3 in band 1; column 0 then leads to tile (0, 0), not
  // (-1, 0).
  if (column == -1) column = 0;
  return pickInBand(u, (fromTop.y - height / 2) / height, column, column + 1, band, column);
}

Vec2 WorldTileGeometry::tileCenter(Vec2 tile) const {
  return map_ ? map_->grid().tileCenter(tile) : Vec2{};
}

Vec2 WorldTileGeometry::pick(Vec2 fromTop) const {
  if (!map_) return {};
  const Vec2 scale{map_->scaleX(), map_->scaleY()};
  return pickStaggeredTile({fromTop.x * scale.x, fromTop.y * scale.y}, map_->grid().tileSize);
}

Vec2 WorldTileGeometry::tileUnderScreenPoint(const engine::Node& layer, Vec2 screen) const {
  if (!map_) return {};
  const Vec2 local = layer.toLocal(screen);
  return pick({local.x, map_->contentSize().height - local.y});
}

int WorldTileGeometry::tileType(Vec2 tile) const {
  // Tested before the map, so tiles near the origin are edge tiles even without one.
  if (tile.x < 3 || tile.y < 3) return kEdgeTile;
  if (!map_) return 0;
  const auto& grid = map_->grid();
  if (tile.x > static_cast<float>(grid.columns - 3) || tile.y > static_cast<float>(grid.rows - 3)) return kEdgeTile;
  const auto* ground = map_->layer("gl_0");
  if (!ground) return 0;
  const auto id = ground->tileAt(static_cast<int>(tile.x), static_cast<int>(tile.y));
  return std::max(map_->tileProperty(id, kTileTypeProperty), 0);
}

bool WorldTileGeometry::contains(Vec2 tile) const {
  if (!map_) return false;
  const auto& grid = map_->grid();
  return tile.x >= 0 && tile.y >= 0 && tile.x < static_cast<float>(grid.columns) &&
         tile.y < static_cast<float>(grid.rows);
}

Vec2 MapBounds::keep(Vec2 position) const {
  // With crossed bounds, upper 100 and lower 200, an x of 150 becomes 100 and then 200.
  position.x = std::max(std::min(position.x, upperX), lowerX);
  position.y = std::max(std::min(position.y, upperY), lowerY);
  return position;
}
