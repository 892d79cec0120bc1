/*
 * Fills records from reply rows by column position, appending to their lists, so each parse
 * expects a fresh record.
 */
#include "arena/model/arena_records.h"

void sArenaItem::itemParsing(Reply row) {
  row.readInto(wearer, dataId, grade, level, reinforce);
  AbilityItemUpdate(row[5]);
}

void sArenaItem::AbilityItemUpdate(Reply rows) {
  for (const Reply row : rows) {
    const auto kind = row[0].as<AFFECT_TYPE>();
    // For the empty kind, column 2 is not read.
    extras.push_back({kind, kind == ExtraAffect::kEmpty ? 0 : row[2].as<float>()});
  }
}

void ArenaDetail::Parsing(Reply detail) {
  detail.readInto(points, wins, losses);
  for (const Reply row : detail[3]) cards.emplace_back().Parsing(row);
}
