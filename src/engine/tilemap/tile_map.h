#pragma once

#include <span>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/tilemap/tile_layer.h"
#include "engine/tilemap/tile_map_data.h"

namespace engine {

/// A staggered map. Its layers are its children, named as in the file and with z-orders counting up from 0.
class TileMap : public Node {
 public:
  /// Null for a missing or malformed TMX file, which the diagnostics hear of.
  [[nodiscard]] static Ref<TileMap> load(std::string_view file);
  /// The tilesets' pictures are looked for in `directory`, which is empty or ends in a slash.
  TileMap(TileMapData data, std::string_view directory);

  [[nodiscard]] const StaggeredGrid& grid() const { return data_.grid; }
  /// Null when the map has no such layer.
  [[nodiscard]] TileLayer* layer(std::string_view name) const;
  /// The markers of an object layer; empty when the map has no such layer.
  [[nodiscard]] std::span<const TileMapData::Marker> markers(std::string_view layerName) const;
  /// A whole-number property that the tileset gives to a tile picture; 0 when there is none.
  [[nodiscard]] int tileProperty(TileId tile, std::string_view name) const;

 private:
  /// Without its layers, whose tiles have moved to the children.
  TileMapData data_;
};

}  // namespace engine
