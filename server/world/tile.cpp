/*
 * Does the geometry of the map: checks and clamps the tiles that commands name, builds and
 * compares rectangles whose corners both lie inside, and times marches over staggered rows.
 */
#include "server/world/tile.h"

#include <algorithm>
#include <cmath>

#include "server/frame/args.h"

namespace server {
namespace {

constexpr int kBorder = 4;
constexpr int kLargestSide = 64;
constexpr int kSecondsPerColumn = 10;
constexpr int kSecondsPerRow = 4;

}  // namespace

Tile Tile::from(const Args& args, std::string_view xKey, std::string_view yKey) {
  return {args.integer(xKey, 0, kColumns - 1), args.integer(yKey, 0, kRows - 1)};
}

bool Tile::isInland() const {
  return x >= kBorder && x < kColumns - kBorder && y >= kBorder && y < kRows - kBorder;
}

Area Area::from(const Args& args) {
  const auto corner = [&](std::string_view xKey, std::string_view yKey) {
    return Tile{std::clamp(args.integer(xKey), 0, Tile::kColumns - 1),
                std::clamp(args.integer(yKey), 0, Tile::kRows - 1)};
  };
  const auto [first, last] = spanning(corner("startx", "starty"), corner("endx", "endy"));
  // Both corners count, so the most is 65 columns by 65 rows, measured from the first corner.
  return {first, {std::min(last.x, first.x + kLargestSide), std::min(last.y, first.y + kLargestSide)}};
}

Area Area::spanning(Tile a, Tile b) {
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

Area Area::grownBy(int columns, int rows) const {
  // Not cut to the map, so a corner may be negative.
  return {{first.x - columns, first.y - rows}, {last.x + columns, last.y + rows}};
}

bool Area::overlaps(const Area& other) const {
  return first.x <= other.last.x && other.first.x <= last.x && first.y <= other.last.y && other.first.y <= last.y;
}

int travelSeconds(Tile from, Tile to) {
  const int rows = std::abs(from.y - to.y);
  int across = std::abs(from.x - to.x) * kSecondsPerColumn;
  if (rows % 2 != 0) {
    // Odd rows stand half a tile right, so going left to an odd row or right to an even one saves
    // half a column. From (1, 0) to (0, 1), across is 10 - 5 = 5.
    const bool shiftShortens = (from.x > to.x) == (to.y % 2 != 0);
    across += shiftShortens ? -kSecondsPerColumn / 2 : kSecondsPerColumn / 2;
  }
  const int down = rows * kSecondsPerRow;
  const float length = std::sqrt(static_cast<float>(across * across + down * down));
  // Cut to tenths before rounding up: three columns and two rows give 31.05, then 31.0, so 31
  // seconds and not 32.
  return static_cast<int>(std::ceil(std::floor(length * 10.0) / 10));
}

}  // namespace server
