/*
 * Converts the rows of a world search into results, and puts monsters into the order in which they
 * are worth showing.
 */
#include "player/game_db/world_search.h"

#include <algorithm>

#include "net/connection/net_user_info.h"

namespace {

WorldSearchData readResult(WorldSearchKind kind, Reply row) {
  WorldSearchData result{.kind = kind};
  switch (kind) {
    // These rows have six values and the others four, so extra and amount stay 0 for monsters and
    // back streets.
    case WorldSearchKind::Boss:
    case WorldSearchKind::Resource:
      row.readInto(result.tile.x, result.tile.y, result.dataId, result.extra, result.level, result.amount);
      break;
    case WorldSearchKind::Monster:
    case WorldSearchKind::BackStreet: row.readInto(result.tile.x, result.tile.y, result.dataId, result.level); break;
  }
  return result;
}

}  // namespace

void WorldSearchList::LoadSearchData(WorldSearchKind kind, Reply rows) {
  results.clear();
  for (const Reply row : rows) results.push_back(readResult(kind, row));
  if (kind != WorldSearchKind::Monster) return;

  // Widened before adding, so that the largest int does not overflow.
  const int64_t nextToBeat = int64_t{userInfo().highestMonsterLevel} + 1;
  std::ranges::stable_sort(results, {}, [nextToBeat](const WorldSearchData& result) {
    // False sorts before true. With 7 as the highest level beaten, levels 9, 3, 8 become 8, 3, 9;
    // equal levels keep the order of the reply.
    return std::pair{result.level != nextToBeat, result.level};
  });
}
