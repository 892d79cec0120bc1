/*
 * Builds a node tree from a map file. The text is read and parsed first, then the constructor cuts
 * the tileset pictures into one frame table, indexed by tile id, and hands that shared table to a
 * child node per layer. The tile numbers move on to those children, while grid, markers and tile
 * properties stay behind for the lookups.
 */
#include "engine/tilemap/tile_map.h"

#include <algorithm>
#include <limits>

#include "engine/core/diagnostics.h"
#include "engine/render/texture_cache.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr size_t kMaxPictures = 1 << 16;

void cutTileset(const TileMapData::Tileset& tileset, const TexturePtr& texture, TilePictures& pictures) {
  const auto [width, height] = tileset.tileSize;
  const Size sheet = texture->size();
  size_t id = tileset.firstTile;
  // A tile that would stick out of the sheet is left out. With 64 wide tiles and spacing 2, a 130
  // wide sheet holds two columns, at 0 and 66.
  for (float y = tileset.margin; y + height <= sheet.height; y += height + tileset.spacing) {
    for (float x = tileset.margin; x + width <= sheet.width && id < kMaxPictures; x += width + tileset.spacing, ++id) {
      // The table grows but never shrinks, so tilesets may come in any order; ids between them
      // keep empty frames.
      pictures.frames.resize(std::max(pictures.frames.size(), id + 1));
      pictures.frames[id] = {.texture = texture, .rect = {x, y, width, height}, .size = tileset.tileSize};
    }
  }
  pictures.largest = {std::max(pictures.largest.width, width), std::max(pictures.largest.height, height)};
  pictures.room = std::min(pictures.room, tileset.spacing / 2);
}

}  // namespace

Ref<TileMap> TileMap::load(std::string_view file) {
  const auto xml = Files::instance().read(file);
  if (!xml) {
    diagnostics::report(diagnostics::Kind::File, file, "no such map");
    return nullptr;
  }
  auto data = TileMapData::parse(*xml, file);
  if (!data) return nullptr;
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which makes the directory empty.
  return make<TileMap>(std::move(*data), file.substr(0, file.rfind('/') + 1));
}

TileMap::TileMap(TileMapData data, std::string_view directory) : data_(std::move(data)) {
  setContentSize(data_.grid.extent());
  const auto pictures = std::make_shared<TilePictures>();
  // Starts at the maximum so that the smallest half spacing wins: spacings 2 and 4 give 1.
  pictures->room = std::numeric_limits<float>::max();
  for (const auto& tileset : data_.tilesets) {
    if (const auto texture = TextureCache::instance().load(std::string(directory) + tileset.picture)) {
      cutTileset(tileset, texture, *pictures);
    }
  }
  if (pictures->frames.empty()) pictures->room = 0;
  int zOrder = 0;
  for (auto& source : std::exchange(data_.layers, {})) {
    const auto layer = make<TileLayer>(data_.grid, std::move(source.tiles), pictures);
    layer->setName(source.name);
    layer->setVisible(source.visible);
    addChild(layer, zOrder++);
  }
}

TileLayer* TileMap::layer(std::string_view name) const {
  return dynamic_cast<TileLayer*>(childByName(name));
}

std::span<const TileMapData::Marker> TileMap::markers(std::string_view layerName) const {
  const auto found = data_.objectLayers.find(layerName);
  if (found == data_.objectLayers.end()) return {};
  return found->second;
}

int TileMap::tileProperty(TileId tile, std::string_view name) const {
  return data_.tileProperty(tile, name);
}

}  // namespace engine
