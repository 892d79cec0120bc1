/*
 * Parses TMX text into plain map data. The grid is read first, because layers are checked against
 * its tile count and markers are flipped by its height. Tile numbers come from CSV or base64 text
 * and end up as plain ids, which also key the tile properties. Helpers throw Malformed at the
 * first fault, and parse turns that into a report and an empty result.
 */
#include "engine/tilemap/tile_map_data.h"

#include <fmt/format.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/core/diagnostics.h"

namespace engine {
namespace {

// Bounds a layer to 4096 * 4096 tiles, or 67108864 bytes, which fits the 32-bit sizes that zlib
// takes.
constexpr int kMaxSide = 4096;
constexpr size_t kBytesPerTile = 4;
/// The bits above these say how a tile is flipped.
constexpr TileId kTileIdMask = 0x0FFFFFFF;

struct Malformed : std::runtime_error {
  using runtime_error::runtime_error;
};

int readSide(pugi::xml_node element, const char* name) {
  // A missing or non-numeric attribute reads as 0 and is refused along with the bad sizes.
  const int value = element.attribute(name).as_int();
  if (value < 1 || value > kMaxSide) throw Malformed(fmt::format("<{}> has a bad {}", element.name(), name));
  return value;
}

Size readTileSize(pugi::xml_node element) {
  return {static_cast<float>(readSide(element, "tilewidth")), static_cast<float>(readSide(element, "tileheight"))};
}

TileProperties readProperties(pugi::xml_node owner) {
  TileProperties properties;
  for (const auto property : owner.child("properties").children("property")) {
    // When a name occurs twice, the later value wins.
    properties[property.attribute("name").value()] = property.attribute("value").value();
  }
  return properties;
}

std::string decodeBase64(std::string_view text) {
  constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  uint32_t bits = 0;
  int bitCount = 0;
  for (const char character : text) {
    const size_t digit = kDigits.find(character);
    // Skips line breaks and indentation around the text as well as the padding signs at its end.
    if (digit == std::string_view::npos) continue;
    // The low bitCount bits are still to be written; older ones above them are cut off by the cast
    // to char. Digits 19 and 22 make 19 * 64 + 22 = 1238 in 12 bits, so the byte is 1238 >> 4 = 77
    // and 4 bits wait.
    bits = bits << 6 | digit;
    bitCount += 6;
    if (bitCount < 8) continue;
    bitCount -= 8;
    bytes += static_cast<char>(bits >> bitCount);
  }
  return bytes;
}

// The size caps the output: a stream that would unpack to more never reaches its end in the one
// call and counts as damaged. A shorter one comes back short, for readLayer to refuse by its tile
// count.
std::string inflateAtMost(std::string packed, size_t size) {
  // Adding 32 makes zlib tell the two headers apart by itself.
  constexpr int kZlibOrGzip = MAX_WBITS + 32;
  std::string bytes(size, '\0');
  z_stream stream{.next_in = reinterpret_cast<Bytef*>(packed.data()),
                  .avail_in = static_cast<uInt>(packed.size()),
                  .next_out = reinterpret_cast<Bytef*>(bytes.data()),
                  .avail_out = static_cast<uInt>(size)};
  const bool whole = inflateInit2(&stream, kZlibOrGzip) == Z_OK && inflate(&stream, Z_FINISH) == Z_STREAM_END;
  bytes.resize(stream.total_out);
  // Must come before the throw, or the stream's memory would leak.
  inflateEnd(&stream);
  if (!whole) throw Malformed("a layer's compressed tiles are damaged");
  return bytes;
}

std::vector<TileId> readCsvTiles(std::string_view text) {
  std::vector<TileId> tiles;
  for (size_t at = 0; (at = text.find_first_not_of(", \t\r\n", at)) != std::string_view::npos;) {
    // A number too large for 32 bits is an error too. In "12a" the 12 is taken, and the next round
    // fails at the letter.
    const auto [end, error] = std::from_chars(&text[at], text.data() + text.size(), tiles.emplace_back());
    if (error != std::errc{}) throw Malformed("a layer holds something other than tile numbers");
    at = end - text.data();
  }
  return tiles;
}

std::vector<TileId> readBinaryTiles(pugi::xml_node data, size_t count) {
  std::string bytes = decodeBase64(data.text().get());
  if (data.attribute("compression")) bytes = inflateAtMost(std::move(bytes), count * kBytesPerTile);
  std::vector<TileId> tiles(bytes.size() / kBytesPerTile);
  for (size_t at = 0; at < tiles.size() * kBytesPerTile; ++at) {
    // Puts the low byte first whatever the machine's own order: bytes 2, 1, 0, 0 give 2 + 256 =
    // 258. The cast to uint8_t keeps a negative char from setting the higher bits.
    tiles[at / kBytesPerTile] |= TileId{static_cast<uint8_t>(bytes[at])} << (at % kBytesPerTile * 8);
  }
  return tiles;
}

TileMapData::Layer readLayer(pugi::xml_node element, const StaggeredGrid& grid) {
  const size_t count = static_cast<size_t>(grid.columns) * grid.rows;
  const auto data = element.child("data");
  const bool isCsv = std::string_view(data.attribute("encoding").value()) == "csv";
  TileMapData::Layer layer{element.attribute("name").value(), element.attribute("visible").as_bool(true),
                           isCsv ? readCsvTiles(data.text().get()) : readBinaryTiles(data, count)};
  // From here on a layer has a number for each cell of the grid. A layer without data has no tiles
  // and fails here.
  if (layer.tiles.size() != count) {
    throw Malformed(fmt::format("layer \"{}\" has {} tiles, not {}", layer.name, layer.tiles.size(), count));
  }
  // Drops the flip bits, so 0x80000005 becomes tile 5.
  for (TileId& tile : layer.tiles) tile &= kTileIdMask;
  return layer;
}

void readTileset(pugi::xml_node element, TileMapData& map) {
  const TileId firstTile = element.attribute("firstgid").as_uint();
  const std::string picture = element.child("image").attribute("source").value();
  // This also refuses a tileset kept in a file of its own, as its element has no image inside.
  if (firstTile == 0 || picture.empty()) throw Malformed("a tileset lacks its first tile or its picture");
  map.tilesets.push_back({firstTile, picture, readTileSize(element),
                          static_cast<float>(std::max(0, element.attribute("margin").as_int())),
                          static_cast<float>(std::max(0, element.attribute("spacing").as_int()))});
  for (const auto tile : element.children("tile")) {
    // Ids in a tileset count from 0: tile 4 of a tileset that starts at 101 is 105 in the layers.
    map.tileProperties[firstTile + tile.attribute("id").as_uint()] = readProperties(tile);
  }
}

TileMapData::Marker readMarker(pugi::xml_node element, float mapHeight) {
  const auto number = [&](const char* name) { return element.attribute(name).as_float(); };
  // The file measures y downwards from the top, map space upwards from the bottom. In a map 320
  // high, a marker at y 100 with height 20 has its lower edge at 320 - 100 - 20 = 200.
  const Rect bounds{number("x"), mapHeight - number("y") - number("height"), number("width"), number("height")};
  return {element.attribute("name").value(), bounds, readProperties(element)};
}

TileMapData readMap(pugi::xml_node root) {
  if (std::string_view(root.attribute("orientation").value()) != "staggered") throw Malformed("not a staggered map");
  TileMapData map{.grid = {readSide(root, "width"), readSide(root, "height"), readTileSize(root)}};
  for (const auto tileset : root.children("tileset")) readTileset(tileset, map);
  for (const auto layer : root.children("layer")) map.layers.push_back(readLayer(layer, map.grid));
  for (const auto group : root.children("objectgroup")) {
    // Groups of the same name share one list, and an empty group still gets an entry.
    auto& markers = map.objectLayers[group.attribute("name").value()];
    for (const auto marker : group.children("object")) markers.push_back(readMarker(marker, map.grid.extent().height));
  }
  return map;
}

}  // namespace

Size StaggeredGrid::extent() const {
  // The extra half column is for the shifted odd rows. Nine rows of tiles 32 high overlap by half
  // and take 32 * 10 / 2 = 160.
  return {tileSize.width * (static_cast<float>(columns) + 0.5f), tileSize.height * static_cast<float>(rows + 1) / 2};
}

Vec2 StaggeredGrid::tileCenter(Vec2 tile) const {
  // Without abs the remainder of a negative row would be negative, and row -1 would pass for even.
  const bool oddRow = std::fmod(std::abs(tile.y), 2.0f) >= 1;
  return {tileSize.width * (tile.x + (oddRow ? 1.0f : 0.5f)),
          (static_cast<float>(rows) - tile.y) * tileSize.height / 2};
}

std::optional<TileMapData> TileMapData::parse(std::string_view xml, std::string_view name) {
  try {
    pugi::xml_document document;
    if (const auto parsed = document.load_buffer(xml.data(), xml.size()); !parsed) {
      throw Malformed(parsed.description());
    }
    // Without a map element this is a null node, whose empty orientation is refused.
    return readMap(document.child("map"));
  } catch (const Malformed& fault) {
    diagnostics::report(diagnostics::Kind::Data, name, fault.what());
    return std::nullopt;
  }
}

const TileMapData::Layer* TileMapData::layer(std::string_view name) const {
  const auto found = std::ranges::find(layers, name, &Layer::name);
  return found == layers.end() ? nullptr : &*found;
}

int TileMapData::tileProperty(TileId tile, std::string_view name) const {
  const auto properties = tileProperties.find(tile);
  if (properties == tileProperties.end()) return 0;
  const auto property = properties->second.find(name);
  if (property == properties->second.end()) return 0;
  const std::string& text = property->second;
  int value = 0;
  // On failure the value stays 0, also for a number too large for an int; "12px" gives 12.
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace engine
