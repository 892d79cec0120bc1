/*
 * Turns the level table into consecutive experience ranges and uses them to find the level for a
 * total and the progress within it. SetPlayerLevelExp has to run before the other calculations,
 * which find no range until then. Level, experience and passives are kept in the settings store,
 * the passives as one comma-separated string.
 */
#include "player/game_db/player_db_data.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "common/util/text.h"
#include "data/normal_data_mgr.h"
#include "data/records/grades.h"
#include "engine/storage/key_value_store.h"

namespace {

constexpr std::string_view kLevelKey = "Get_Player_Level";
constexpr std::string_view kExpKey = "Get_Player_Exp";
constexpr std::string_view kPassiveKey = "Get_Player_Passive";

}  // namespace

void PlayerDbData::SetPlayerLevelExp() {
  levels_.clear();
  int lower = 0;
  // Rows are probed by id from 1 upwards until one is missing, so a gap in the ids ends the table.
  // Rows of 100 and 150 give the ranges 0 to 100 and 100 to 250.
  while (const auto* row = gameTables().probe<DataPlayerLevel>(levels_.size() + 1)) {
    levels_.push_back({lower, lower + row->playerExp});
    lower = levels_.back().upper;
  }
}

void PlayerDbData::SetPlayerAddExp(int gain) {
  exp += gain;
  // The upper bound belongs to the next level: with those ranges, a total of 99 is level 1 and 100
  // is level 2.
  const auto found = std::ranges::find_if(
      levels_, [this](const LevelRange& range) { return range.lower <= exp && exp < range.upper; });
  if (found != levels_.end()) level = static_cast<int>(found - levels_.begin()) + 1;
}

const PlayerDbData::LevelRange* PlayerDbData::rangeOf(int ofLevel) const {
  // The pointer leads into levels_ and is good only until the levels are rebuilt.
  return ofLevel >= 1 && ofLevel <= std::ssize(levels_) ? &levels_[static_cast<std::size_t>(ofLevel - 1)] : nullptr;
}

int PlayerDbData::GetMaxExp(int ofLevel) const {
  const LevelRange* range = rangeOf(ofLevel);
  return range ? range->upper - range->lower : 0;
}

int PlayerDbData::GetThisExp(int ofLevel) const {
  const LevelRange* range = rangeOf(ofLevel);
  return range ? exp - range->lower : 0;
}

void PlayerDbData::LoadPlayer() {
  const auto& store = engine::KeyValueStore::instance();
  level = store.getInt(kLevelKey);
  // Levels count from 1, so a stored 0 is taken as no level yet.
  if (level == 0) level = 1;
  exp = store.getInt(kExpKey);

  std::vector<std::string> pieces;
  StrSplit(store.getString(kPassiveKey), pieces, ",");
  if (pieces.empty()) return;
  // The comma after the last id starts no further one.
  if (pieces.back().empty()) pieces.pop_back();
  passives.clear();
  for (const std::string& piece : pieces) {
    passives.push_back(static_cast<uint32_t>(std::strtoul(piece.c_str(), nullptr, 10)));
  }
}

void PlayerDbData::SavePlayer() const {
  std::string list;
  // Ids 3 and 7 are written as "3,7,", and LoadPlayer drops the empty piece after the last comma.
  for (const uint32_t id : passives) list += std::to_string(id) + ",";
  auto& store = engine::KeyValueStore::instance();
  store.setString(kPassiveKey, list);
  store.setInt(kLevelKey, level);
  store.setInt(kExpKey, exp);
}

bool PlayerDbData::IsLearnPlayerPassive(uint32_t id) const {
  return std::ranges::find(passives, id) != passives.end();
}
