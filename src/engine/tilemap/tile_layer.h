#pragma once

#include <memory>
#include <vector>

#include "engine/render/sprite_frame.h"
#include "engine/scene/node.h"
#include "engine/tilemap/tile_map_data.h"

namespace engine {

/// The pictures of a map's tiles, which its layers share.
struct TilePictures {
  /// By tile id; without a texture where the id has no picture.
  std::vector<SpriteFrame> frames;
  /// A picture stands on the lower left corner of its tile's box, and may reach over its neighbours this far.
  Size largest;
  /// How far past its box a picture may be read without reaching another picture of its sheet.
  float room = 0;
};

/// One layer of a `TileMap`. Drawing it costs what the tiles in view cost, however large the map is.
class TileLayer : public Node {
 public:
  TileLayer(const StaggeredGrid& grid, std::vector<TileId> tiles, std::shared_ptr<const TilePictures> pictures);

  [[nodiscard]] const StaggeredGrid& grid() const { return grid_; }
  /// 0 outside the map.
  [[nodiscard]] TileId tileAt(int column, int row) const;
  /// Puts another picture on a tile, or with 0 none; a tile outside the map is left alone.
  void setTileAt(int column, int row, TileId tile);
  /// The centre of the tile (column, row) in the layer's space, which is also the map's.
  [[nodiscard]] Vec2 tileCenter(Vec2 tile) const { return grid_.tileCenter(tile); }

  /// Switches the tiles off and on, leaving the layer's children and its visibility alone.
  void setDrawsTiles(bool drawsTiles) { drawsTiles_ = drawsTiles; }
  [[nodiscard]] bool drawsTiles() const { return drawsTiles_; }

  void draw(DrawList& list, const Transform& toWorld) override;

 private:
  StaggeredGrid grid_;
  std::vector<TileId> tiles_;
  std::shared_ptr<const TilePictures> pictures_;
  bool drawsTiles_ = true;
};

}  // namespace engine
