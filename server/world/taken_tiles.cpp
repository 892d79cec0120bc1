/*
 * Holds one mark per tile in a single array, row after row. Until clear has sized that array,
 * reads give Free and marks are dropped, so clear has to come first.
 */
#include "server/world/taken_tiles.h"

namespace server {

void TakenTiles::clear() {
  marks_.assign(size_t{Tile::kColumns} * Tile::kRows, Mark::Free);
  full_ = {};
}

bool TakenTiles::isOnMap(Tile tile) {
  return tile.x >= 0 && tile.x < Tile::kColumns && tile.y >= 0 && tile.y < Tile::kRows;
}

TakenTiles::Mark TakenTiles::at(Tile tile) const {
  return isOnMap(tile) && isLoaded() ? marks_[size_t(tile.y) * Tile::kColumns + size_t(tile.x)] : Mark::Free;
}

void TakenTiles::mark(Tile tile, Mark mark) {
  if (!isOnMap(tile) || !isLoaded()) return;
  marks_[size_t(tile.y) * Tile::kColumns + size_t(tile.x)] = mark;
  // A freed tile may suit a search of any kind, so each kind may be tried again.
  if (mark == Mark::Free) full_ = {};
}

bool TakenTiles::hasNeighbour(Tile tile, bool schoolsOnly) const {
  for (int y = tile.y - 2; y <= tile.y + 2; ++y) {
    for (int x = tile.x - 1; x <= tile.x + 1; ++x) {
      // The tile itself counts too. Neighbours off the map read as Free, so the edges need no
      // check.
      const Mark found = at({x, y});
      if (schoolsOnly ? found == Mark::School : found != Mark::Free) return true;
    }
  }
  return false;
}

}  // namespace server
