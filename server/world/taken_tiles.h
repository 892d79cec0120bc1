#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "server/world/tile.h"

namespace server {

/// Which tiles hold a school or another site, kept in memory beside the store so that a free tile is found without
/// asking the database about each one that is tried. It is only a guide: a transaction that is undone leaves it as it
/// was changed, so a tile that it gives must still be checked against the records.
class TakenTiles {
 public:
  enum class Mark : uint8_t { Free, Site, School };

  [[nodiscard]] bool isLoaded() const { return !marks_.empty(); }
  /// Forgets everything, and marks every tile as free.
  void clear();

  /// Free for a tile off the map.
  [[nodiscard]] Mark at(Tile tile) const;
  /// Ignores a tile off the map.
  void mark(Tile tile, Mark mark);

  /// Whether anything, or a school if `schoolsOnly`, stands within a column and two rows of the tile.
  [[nodiscard]] bool hasNeighbour(Tile tile, bool schoolsOnly) const;

  /// A search of the whole map for a tile of some kind (a number of the caller's) that found none is remembered until
  /// a tile is next marked free, so that a full map is not searched again and again.
  void markFull(int kind) { full_.at(static_cast<size_t>(kind)) = true; }
  [[nodiscard]] bool isFull(int kind) const { return full_.at(static_cast<size_t>(kind)); }

 private:
  [[nodiscard]] static bool isOnMap(Tile tile);

  std::vector<Mark> marks_;
  std::array<bool, 4> full_{};
};

}  // namespace server
