#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/geometry.h"

namespace engine {

/// Names a tile picture across all tilesets of a map; 0 is no tile.
using TileId = uint32_t;
using TileProperties = std::map<std::string, std::string, std::less<>>;

/// Rows of diamonds, each half a tile below the last, with the odd rows moved right by half a tile. Row 0 is the top
/// row; the origin of positions is the lower left corner of the whole.
struct StaggeredGrid {
  int columns = 0;
  int rows = 0;
  Size tileSize;

  [[nodiscard]] Size extent() const;
  /// Also for a place between tiles or outside the grid.
  [[nodiscard]] Vec2 tileCenter(Vec2 tile) const;
};

/// The contents of a TMX file: staggered, with its tilesets inside it, each cut from one picture, and its layers as
/// CSV or as base64, plain or compressed with zlib or gzip.
struct TileMapData {
  struct Tileset {
    TileId firstTile = 0;
    /// Relative to the map's file.
    std::string picture;
    Size tileSize;
    float margin = 0;
    float spacing = 0;
  };

  struct Layer {
    std::string name;
    bool visible = true;
    /// Row by row from the top.
    std::vector<TileId> tiles;
  };

  struct Marker {
    std::string name;
    /// In map space.
    Rect bounds;
    TileProperties properties;
  };

  /// Gives nothing for a malformed file, which the diagnostics hear of under `name`.
  [[nodiscard]] static std::optional<TileMapData> parse(std::string_view xml, std::string_view name);

  /// Null when the map has no such tile layer.
  [[nodiscard]] const Layer* layer(std::string_view name) const;
  /// A whole-number property that the tileset gives to a tile picture; 0 when there is none.
  [[nodiscard]] int tileProperty(TileId tile, std::string_view name) const;

  StaggeredGrid grid;
  std::vector<Tileset> tilesets;
  std::vector<Layer> layers;
  std::map<std::string, std::vector<Marker>, std::less<>> objectLayers;
  std::map<TileId, TileProperties> tileProperties;
};

}  // namespace engine
