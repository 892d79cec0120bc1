/*
 * Reads the city map once, when a CityGround is made, and boils its ground layer down to one flag
 * per tile, which isOpen then looks up. A map that is missing, damaged or of another size throws,
 * so no object exists with a partial ground.
 */
#include "server/world/city_ground.h"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

#include "engine/tilemap/tile_map_data.h"

namespace server {
namespace {

constexpr std::string_view kGroundLayer = "gl_0";
constexpr std::string_view kTileTypeProperty = "tiletype";
constexpr int kBlocked = 1;

[[noreturn]] void fail(std::string_view why) {
  throw std::runtime_error{fmt::format("The city map {} {}.", CityGround::kMapFile, why)};
}

}  // namespace

CityGround::CityGround(const DataFileReader& files) {
  const auto xml = files(kMapFile);
  if (!xml) fail("is missing");
  const auto map = engine::TileMapData::parse(*xml, kMapFile);
  if (!map) fail("is damaged");
  if (map->grid.columns != Tile::kColumns || map->grid.rows != Tile::kRows) fail("is not of the server's size");
  const auto* ground = map->layer(kGroundLayer);
  if (!ground || ground->tiles.size() != size_t{Tile::kColumns} * Tile::kRows) fail("has no ground");

  std::set<engine::TileId> blocked;
  for (const auto& entry : map->tileProperties) {
    if (map->tileProperty(entry.first, kTileTypeProperty) == kBlocked) blocked.insert(entry.first);
  }
  open_.reserve(ground->tiles.size());
  for (const engine::TileId tile : ground->tiles) open_.push_back(!blocked.contains(tile));
}

// The inland test comes first, so a tile that fails it never becomes an index. The tile (3, 2)
// reads entry 2 * kColumns + 3.
bool CityGround::isOpen(Tile tile) const {
  return tile.isInland() && open_[static_cast<size_t>(tile.y) * Tile::kColumns + static_cast<size_t>(tile.x)];
}

}  // namespace server
