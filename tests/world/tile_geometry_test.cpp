/*
 * Checks the arithmetic between points and tiles on a staggered map of diamonds, where odd rows
 * are shifted half a tile to the right. Points are picked directly, then through a map built in
 * memory by finding the centre of a tile and picking it again. The type of a tile and the limits
 * for moving the map are checked apart from that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>

#include "engine/tilemap/tile_map.h"
#include "world/map/screen/tile_geometry.h"

using engine::Size;
using engine::Vec2;

namespace {

constexpr Size kTile{256, 128};

/// A map as wide and high as the city's, whose ground picture 1 is a park and 2 water.
engine::Ref<engine::TileMap> cityMap() {
  // Tiles are stored row by row, so row * 512 + column finds one: the two changed cells are column
  // 200 in rows 600 and 601.
  engine::TileMapData data{.grid = {512, 1024, kTile}};
  data.layers.push_back({.name = "gl_0", .tiles = std::vector<engine::TileId>(size_t{512} * 1024, 1)});
  data.layers[0].tiles[600 * 512 + 200] = 2;
  data.layers[0].tiles[601 * 512 + 200] = 3;
  data.tileProperties[2] = {{"tiletype", "1"}};
  data.tileProperties[3] = {{"tiletype", "-4"}};
  return engine::make<engine::TileMap>(std::move(data), "");
}

}  // namespace

TEST(TilePicking, PointsNearTheDiamondsEdgesGoToTheRightTile) {
  // A point is inside a diamond if its offsets from the centre, each divided by half the width or
  // height, add up to at most 1. For {64, 32} that is 0.5 + 0.5, so the edge belongs to tile {0,
  // 0}; {63, 31} is just past it.
  for (const auto& [point, tile] : {std::tuple{Vec2{300, 100}, Vec2{0, 1}},
                                    {Vec2{10, 10}, Vec2{-1, -1}},
                                    {Vec2{64, 32}, Vec2{0, 0}},
                                    {Vec2{63, 31}, Vec2{-1, -1}},
                                    {Vec2{192, 32}, Vec2{0, 0}},
                                    {Vec2{194, 31}, Vec2{0, -1}},
                                    {Vec2{128, 64}, Vec2{0, 0}},
                                    {Vec2{256, 128}, Vec2{0, 1}},
                                    // Left of the first diamond of an odd row: column 0, of the row above.
                                    {Vec2{10, 100}, Vec2{0, 0}},
                                    {Vec2{10, 230}, Vec2{0, 2}}}) {
    EXPECT_EQ(pickStaggeredTile(point, kTile), tile) << point.x << ", " << point.y;
  }
}

TEST(TilePicking, WhatIsDrawnOnATileIsPickedAsThatTile) {
  const auto map = cityMap();
  const WorldTileGeometry geometry{map.get()};
  // Drawn positions count y from the bottom and picking counts from the top, so y is turned over
  // before the pick.
  const float top = map->contentSize().height;
  // Both parities of row, and the four borders.
  for (const Vec2 tile : {Vec2{0, 0}, Vec2{511, 0}, Vec2{0, 1}, Vec2{511, 1}, Vec2{0, 1022}, Vec2{511, 1023},
                          Vec2{255, 512}, Vec2{255, 513}, Vec2{3, 3}}) {
    const Vec2 centre = geometry.tileCenter(tile);
    EXPECT_EQ(centre.y, (1024 - tile.y) * 64) << tile.x << ", " << tile.y;
    // The middle and points just inside the diamond's four corners.
    for (const Vec2 offset : {Vec2{}, Vec2{-124, 0}, Vec2{124, 0}, Vec2{0, 60}, Vec2{0, -60}}) {
      const Vec2 drawn = centre + offset;
      EXPECT_EQ(geometry.pick({drawn.x, top - drawn.y}), tile)
          << tile.x << ", " << tile.y << " at " << offset.x << ", " << offset.y;
    }
  }
}

TEST(TilePicking, TheEdgesOfTheMapAndWaterAreOfTheirOwnType) {
  const auto map = cityMap();
  const WorldTileGeometry geometry{map.get()};
  // Columns up to 2 and from 510 count as the edge, 3 and 509 do not; for the rows 1022 does and
  // 1021 does not. Inland the tile's own property decides, and -4 or no property gives 0.
  for (const auto& [tile, type] : {std::tuple{Vec2{2, 500}, 1},
                                   {Vec2{500, 2}, 1},
                                   {Vec2{510, 500}, 1},
                                   {Vec2{500, 1022}, 1},
                                   {Vec2{3, 3}, 0},
                                   {Vec2{509, 1021}, 0},
                                   {Vec2{200, 600}, 1},
                                   {Vec2{200, 601}, 0},
                                   {Vec2{201, 600}, 0}}) {
    EXPECT_EQ(geometry.tileType(tile), type) << tile.x << ", " << tile.y;
  }
  EXPECT_EQ(WorldTileGeometry{}.tileType({100, 100}), 0) << "without a map";
  EXPECT_EQ(WorldTileGeometry{}.pick({300, 100}), Vec2{}) << "without a map";
}

TEST(TilePicking, TheMapStaysInItsBoxAndTheLowerBoundWins) {
  const MapBounds box{.upperX = -128, .lowerX = -1000, .upperY = -64, .lowerY = -900};
  EXPECT_EQ(box.keep({0, 0}), (Vec2{-128, -64}));
  EXPECT_EQ(box.keep({-5000, -5000}), (Vec2{-1000, -900}));
  EXPECT_EQ(box.keep({-500, -300}), (Vec2{-500, -300}));
  // With the bounds crossed, 0 is first brought down to -100 and then up to 50: the lower bound
  // has the last word.
  const MapBounds crossed{.upperX = -100, .lowerX = 50, .upperY = -100, .lowerY = 50};
  EXPECT_EQ(crossed.keep({0, 0}), (Vec2{50, 50}));
}
