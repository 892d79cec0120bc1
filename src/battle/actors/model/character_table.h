#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "data/data_files.h"
#include "data/records/character.h"

/// The character table, which `CharacterManager` reads and the screens look pictures up in.
class CharacterTable {
 public:
  static CharacterTable* getInstancePtr();

  /// Reads it in place of what was read before. False when there is no such file.
  bool LoadData(const DataFileReader& files);
  void Clear();
  /// Null, and silent, for an id without a row.
  [[nodiscard]] const DataCharacter* GetData(uint32_t characterId) const;
  /// Appends the rows of a group, and sorts the whole list by id.
  void GetGroupCharData(uint32_t groupId, std::vector<const DataCharacter*>& rows) const;

 private:
  CharacterTable() = default;

  std::vector<DataCharacter> rows_;
  std::map<uint32_t, const DataCharacter*> rowsById_;
};
