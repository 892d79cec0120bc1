#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/reply.h"

/// What the characters of one range of ids say in battle.
struct DataDialog {
  bool Parsing(Reply entry);

  uint32_t kind = 0;  ///< The entry serves the ids kind + 1 to kind + 9999.
  float chance = 0;   ///< From 0 to 1.
  float showSeconds = 0;
  float coolSeconds = 0;
  std::vector<std::string> lines;
};

/// The speech lines of all characters.
class DataNpcDialog {
 public:
  /// Reads an array of entries. A later entry replaces an earlier one of its kind.
  bool Parsing(Reply entries);
  /// The entry of the lowest kind that serves this character, or null.
  [[nodiscard]] const DataDialog* find(uint32_t characterId) const;

 private:
  std::map<uint32_t, DataDialog> dialogs_;
};
