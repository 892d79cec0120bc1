/*
 * Loads small staggered maps from text and checks their layout, tile properties, markers and
 * triangles. The drawing tests build layers straight from grids and pictures and read the result
 * back from a draw list, which is begun anew before each use. Culling is compared with a plain
 * loop over the whole map, and broken files have to be refused with one report apiece.
 */
#include "engine/tilemap/tile_map.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/diagnostics.h"
#include "engine/render/draw_list.h"
#include "engine/storage/files.h"
#include "support/engine/temp_dir.h"

namespace engine {
namespace {

constexpr Size kFrame{1280, 720};
constexpr std::string_view kCsvTiles = R"(<data encoding="csv">1,2,
0,1,
2,2</data>)";

std::string smallMap(std::string_view tiles) {
  // Three rows of two. The tile's own id 1 becomes map id 2, since the tileset starts at 1, so the
  // tiles numbered 2 carry the property.
  return fmt::format(R"(<map orientation="staggered" width="2" height="3" tilewidth="256" tileheight="128">
  <tileset firstgid="1" tilewidth="256" tileheight="128"><image source="tiles.png"/>
    <tile id="1"><properties><property name="tiletype" value="7"/></properties></tile>
  </tileset>
  <layer name="ground">{}</layer>
  <objectgroup name="places"><object name="gate" x="10" y="20" width="30" height="40"/></objectgroup>
</map>)",
                     tiles);
}

TEST(TileMap, LoadsEveryEncodingWithItsPropertiesAndMarkers) {
  const TempDir folder;
  ASSERT_TRUE(Image({512, 128}, kRed).savePng(folder.file("tiles.png")));
  for (const std::string_view tiles : std::initializer_list<std::string_view>{
           kCsvTiles, R"(<data encoding="base64">AQAAAAIAAAAAAAAAAQAAAAIAAAACAAAA</data>)",
           R"(<data encoding="base64" compression="zlib">eJxjZGBgYGKAAEYoG4QBAHwACQ==</data>)",
           R"(<data encoding="base64" compression="gzip">H4sIAAAAAAACA2NkYGBgYoAARigbhAESWqObGAAAAA==</data>)"}) {
    SCOPED_TRACE(tiles);
    ASSERT_TRUE(writeFileAtomically(folder.file("map.tmx"), smallMap(tiles)));
    const auto map = TileMap::load(folder.file("map.tmx"));
    ASSERT_TRUE(map);
    const TileLayer& ground = *map->layer("ground");

    // Odd rows are shifted by half a tile, and rows lie 64 apart: 2 * 256 + 128 = 640 wide and (3
    // + 1) * 64 = 256 high.
    EXPECT_EQ(map->contentSize(), (Size{640, 256}));
    EXPECT_EQ(ground.tileCenter({0, 0}), (Vec2{128, 192}));
    // 128 + 256, plus 128 for the shift, is 512; one row down from 192 is 128.
    EXPECT_EQ(ground.tileCenter({1, 1}), (Vec2{512, 128}));
    EXPECT_EQ(map->tileProperty(ground.tileAt(1, 0), "tiletype"), 7);
    EXPECT_EQ(map->tileProperty(ground.tileAt(1, 1), "tiletype"), 0);
    // Column 2 is outside the map and reads as no tile.
    EXPECT_EQ(ground.tileAt(2, 0), 0u);
    ASSERT_EQ(map->markers("places").size(), 1u);
    // The file counts y downwards from the top: 256 - 20 - 40 = 196.
    EXPECT_EQ(map->markers("places")[0].bounds, (Rect{10, 196, 30, 40}));

    DrawList list;
    list.begin(kFrame);
    map->visit(list, {});
    EXPECT_EQ(list.triangleCount(), 2 * 5u);
  }
}

TEST(TileMap, AFlatTileFillsOnlyItsDiamondWhileATallOneKeepsItsBox) {
  const StaggeredGrid grid{2, 1, {256, 128}};
  const auto sheet = std::make_shared<Texture>(PixelSize{512, 320}, Texture::Solid{});
  const SpriteFrame flat = *SpriteFrame::of(sheet, {0, 192, 256, 128});
  const SpriteFrame tall = *SpriteFrame::of(sheet, {256, 0, 256, 320});
  // The first picture is an empty frame, as id 0 stands for no tile.
  const auto layer = make<TileLayer>(grid, std::vector<TileId>{1, 2},
                                     std::make_shared<TilePictures>(TilePictures{{{}, flat, tall}, tall.size}));

  DrawList list;
  list.begin(kFrame);
  layer->draw(list, {});
  ASSERT_EQ(list.vertices().size(), 8u);
  EXPECT_EQ(list.drawCallCount(), 1u);

  const Vec2 centre = layer->tileCenter({0, 0});
  // Top, left, right and bottom corner. The flat picture fills rows 192 to 320 of the sheet, so
  // its middle is at 256.
  const struct {
    Vec2 position;
    Vec2 uv;
  } diamond[] = {{centre + Vec2{0, 64}, {128.f / 512, 192.f / 320}},
                 {centre - Vec2{128, 0}, {0, 256.f / 320}},
                 {centre + Vec2{128, 0}, {256.f / 512, 256.f / 320}},
                 {centre - Vec2{0, 64}, {128.f / 512, 1}}};
  for (size_t index = 0; index < 4; ++index) {
    const auto& vertex = list.vertices()[index];
    EXPECT_EQ((Vec2{vertex.position.x, vertex.position.y}), diamond[index].position) << index;
    EXPECT_EQ(vertex.uv, diamond[index].uv) << index;
  }
  // The tall picture starts at the lower left of its cell and rises 320, beyond the cell's 128.
  const Vec2 corner = layer->tileCenter({1, 0}) - grid.tileSize.center();
  EXPECT_EQ(list.vertices()[5].position, Vec3{corner});
  EXPECT_EQ(list.vertices()[6].position, (Vec3{corner + Vec2{256, 320}}));
  EXPECT_EQ(list.vertices()[6].uv, (Vec2{1, 0}));

  // Where the sheet leaves room between pictures, neighbouring diamonds overlap across their soft edges.
  const auto spaced = make<TileLayer>(grid, std::vector<TileId>{1, 0},
                                      std::make_shared<TilePictures>(TilePictures{{{}, flat}, flat.size, 2}));
  list.begin(kFrame);
  spaced->draw(list, {});
  ASSERT_EQ(list.vertices().size(), 4u);
  // Half of the 2 pixels of space is added on each side: 128 + 1 = 129, with the texture
  // coordinate one pixel outside as well.
  EXPECT_EQ(list.vertices()[1].position.x, centre.x - 129);
  EXPECT_EQ(list.vertices()[1].uv, (Vec2{-1.f / 512, 256.f / 320}));
}

TEST(TileMap, DrawsExactlyTheTilesInView) {
  const StaggeredGrid grid{40, 80, {256, 128}};
  const Size tall{256, 320};
  const auto texture = std::make_shared<Texture>(PixelSize{256, 320}, Texture::Solid{});
  const SpriteFrame tower = *SpriteFrame::of(texture);
  const auto layer = make<TileLayer>(grid, std::vector<TileId>(size_t{40} * 80, 1),
                                     std::make_shared<TilePictures>(TilePictures{{{}, tower}, tall}));

  // The last place pushes the whole map, 10368 wide, off the left side, where neither list should
  // hold a triangle.
  for (const Vec2 place : {Vec2{301, 203}, {-3001, -2003}, {-3131, -2071}, {-9701, -4903}, {-20001, 5}}) {
    const Transform camera = Transform::scaling(0.85f, 0.85f) * Transform::translation(Vec3{place});
    DrawList culled, everything;
    culled.begin(kFrame);
    everything.begin(kFrame);
    layer->draw(culled, camera);
    for (int row = 0; row < 80; ++row) {
      for (int column = 0; column < 40; ++column) {
        const Vec2 tile{static_cast<float>(column), static_cast<float>(row)};
        const Vec2 corner = grid.tileCenter(tile) - grid.tileSize.center();
        // Offers each tile without choosing, so the layer's own choice of rows and columns must
        // leave the same count.
        everything.addPicture(tower, Rect::of(corner, tall), camera, kWhite);
      }
    }
    EXPECT_EQ(culled.triangleCount(), everything.triangleCount()) << place.x;
  }
}

TEST(TileMap, AMalformedFileGivesAnError) {
  const std::string whole = smallMap(kCsvTiles);
  // Too few tiles, a letter among the numbers, a stream cut short, no data, impossible sizes and
  // an orientation other than staggered.
  std::vector<std::string> files{
      smallMap(R"(<data encoding="csv">1,2,3</data>)"),
      smallMap(R"(<data encoding="csv">1,2,x,1,2,2</data>)"),
      smallMap(R"(<data encoding="base64" compression="zlib">eJxjZGBgYGKAAEYo</data>)"),
      smallMap(""),
      R"(<map orientation="staggered" width="2000000000" height="-1" tilewidth="1" tileheight="1"/>)",
      R"(<map orientation="isometric" width="1" height="1" tilewidth="1" tileheight="1"/>)"};
  // Adds prefixes from the empty text onwards; the full text is left out, as it is valid.
  for (size_t length = 0; length < whole.size(); length += 7) files.push_back(whole.substr(0, length));

  for (const std::string& file : files) {
    EXPECT_FALSE(TileMapData::parse(file, "broken.tmx")) << file;
    EXPECT_EQ(diagnostics::take().size(), 1u);
  }
}

}  // namespace
}  // namespace engine
