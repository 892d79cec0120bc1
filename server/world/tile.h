#pragma once

#include <string_view>

#include "server/store/record.h"

namespace server {

class Args;

/// A place on the city map. Rows are less than half as far apart as columns, and odd rows stand half a tile right.
struct Tile {
  static constexpr int kColumns = 512;
  static constexpr int kRows = 1024;

  int x = 0;
  int y = 0;

  /// Refuses a tile that is off the map.
  [[nodiscard]] static Tile from(const Args& args, std::string_view xKey, std::string_view yKey);
  /// The "destx" and "desty" of a command.
  [[nodiscard]] static Tile destination(const Args& args) { return from(args, "destx", "desty"); }

  /// Far enough from the map's edge to be built on.
  [[nodiscard]] bool isInland() const;

  bool operator==(const Tile&) const = default;

  SERVER_FIELDS(x, y);
};

/// A rectangle of tiles, with both corners inside.
struct Area {
  Tile first;
  Tile last;

  /// The rectangle that a command asks for, cut to the map and to the most that one reply should hold.
  [[nodiscard]] static Area from(const Args& args);
  [[nodiscard]] static Area spanning(Tile a, Tile b);

  [[nodiscard]] Area grownBy(int columns, int rows) const;
  [[nodiscard]] bool overlaps(const Area& other) const;
  [[nodiscard]] bool contains(Tile tile) const { return overlaps({tile, tile}); }
};

/// How long a march takes, as the client shows it.
[[nodiscard]] int travelSeconds(Tile from, Tile to);

}  // namespace server
