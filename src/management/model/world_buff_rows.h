#pragma once

#include <string>
#include <vector>

#include "data/data_files.h"

/// One row of the player information's list of world bonuses.
struct WorldBuffRow {
  static constexpr int kTitle = -1;

  [[nodiscard]] bool isTitle() const { return kind == kTitle; }

  int kind = kTitle;  ///< A world-bonus kind, or `kTitle` for a row that only heads the ones below it.
  std::string text;   ///< Shown as it stands.
};

/// Reads "jsondata/UIDATA/PlayerWorldBuffData.json": an array of [bonus name, text] in the order shown. A name that is
/// no world bonus makes a title row. A missing or malformed file gives no rows.
[[nodiscard]] std::vector<WorldBuffRow> loadWorldBuffRows(const DataFileReader& files = readDataFile);
