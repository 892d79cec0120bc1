#include "engine/tilemap/tile_layer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

/// The whole number at or below `value`, kept within 0 to `count`.
int clampedIndex(float value, int count) {
  return value > 0 ? static_cast<int>(std::min(value, static_cast<float>(count))) : 0;
}

/// A picture of exactly the tile's size, untrimmed, is a flat diamond whose points touch the middles of its edges. Only
/// that diamond is drawn, so that the transparent corners around it cost no filling.
bool isFlatDiamond(const SpriteFrame& frame, Size tile) {
  return frame.size == tile && frame.offset == Vec2{} && frame.rect.size() == frame.size;
}

/// How far the points of a diamond reach past its box, where the sheet has room, so that neighbours overlap across
/// their soft edges as whole pictures do and no seam shows.
constexpr float kDiamondOverlap = 1;

/// The diamond of a flat picture, standing on `corner`: top, left, right and bottom points, as a quad takes its
/// corners.
Quad diamondQuad(const SpriteFrame& frame, Vec2 corner, float room) {
  const Vec2 half = frame.size.center();
  const float out = std::min(room, kDiamondOverlap);
  const float up = out * frame.size.height / frame.size.width;
  const std::array<Vec2, 4> points{
      Vec2{half.x, frame.size.height + up}, {-out, half.y}, {frame.size.width + out, half.y}, {half.x, -up}};
  Quad quad;
  for (size_t index = 0; index < points.size(); ++index) {
    quad[index] = {Vec3{corner + points[index]}, kWhite, frame.uvAt(points[index])};
  }
  return quad;
}

}  // namespace

TileLayer::TileLayer(const StaggeredGrid& grid, std::vector<TileId> tiles, std::shared_ptr<const TilePictures> pictures)
    : grid_(grid), tiles_(std::move(tiles)), pictures_(std::move(pictures)) {
  setContentSize(grid_.extent());
}

TileId TileLayer::tileAt(int column, int row) const {
  if (column < 0 || column >= grid_.columns || row < 0 || row >= grid_.rows) return 0;
  return tiles_[static_cast<size_t>(row) * grid_.columns + column];
}

void TileLayer::setTileAt(int column, int row, TileId tile) {
  if (column < 0 || column >= grid_.columns || row < 0 || row >= grid_.rows) return;
  tiles_[static_cast<size_t>(row) * grid_.columns + column] = tile;
}

void TileLayer::draw(DrawList& list, const Transform& toWorld) {
  if (!drawsTiles_) return;
  const Rect view = toWorld.unapplyBounds(list.visibleBounds());
  const Size tile = grid_.tileSize;
  const Size reach = pictures_->largest;
  const auto rowAt = [&](float y) { return static_cast<float>(grid_.rows) - y / (tile.height / 2); };
  const int firstRow = clampedIndex(rowAt(view.maxY()) - 1, grid_.rows);
  const int endRow = clampedIndex(rowAt(view.y - reach.height), grid_.rows);
  const int firstColumn = clampedIndex((view.x - reach.width) / tile.width, grid_.columns);
  const int endColumn = clampedIndex(view.maxX() / tile.width + 1, grid_.columns);

  for (int row = firstRow; row < endRow; ++row) {
    for (int column = firstColumn; column < endColumn; ++column) {
      const TileId id = tileAt(column, row);
      if (id >= pictures_->frames.size() || !pictures_->frames[id].texture) continue;
      const SpriteFrame& frame = pictures_->frames[id];
      const Vec2 corner = tileCenter({static_cast<float>(column), static_cast<float>(row)}) - tile.center();
      if (isFlatDiamond(frame, tile)) {
        const Quad diamond = diamondQuad(frame, corner, pictures_->room);
        list.addQuads({frame.texture.get()}, {&diamond, 1}, toWorld, displayedColor());
      } else {
        list.addPicture(frame, Rect::of(corner, frame.size), toWorld, displayedColor());
      }
    }
  }
}

}  // namespace engine
