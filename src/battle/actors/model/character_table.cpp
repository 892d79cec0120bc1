/*
 * Holds the character rows in the order of the file, with a map by id that points into them, so
 * the rows must stay where they are while the map is in use.
 */
#include "battle/actors/model/character_table.h"

#include <algorithm>

#include "data/table_file.h"

CharacterTable* CharacterTable::getInstancePtr() {
  static CharacterTable table;
  return &table;
}

bool CharacterTable::LoadData(const DataFileReader& files) {
  Clear();
  if (!readTable<DataCharacter>(files, DataCharacter::kFile, rows_)) return false;
  // Runs only when rows_ is complete, since a growing vector would move its rows. Of two rows with
  // one id, the later is found.
  for (const DataCharacter& row : rows_) rowsById_[row.id] = &row;
  return true;
}

void CharacterTable::Clear() {
  rowsById_.clear();
  rows_.clear();
}

const DataCharacter* CharacterTable::GetData(uint32_t characterId) const {
  const auto found = rowsById_.find(characterId);
  return found != rowsById_.end() ? found->second : nullptr;
}

void CharacterTable::GetGroupCharData(uint32_t groupId, std::vector<const DataCharacter*>& rows) const {
  for (const DataCharacter& row : rows_) {
    if (row.groupId == groupId) rows.push_back(&row);
  }
  std::ranges::stable_sort(rows, {}, &DataCharacter::id);
}
