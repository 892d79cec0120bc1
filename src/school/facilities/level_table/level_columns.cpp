/*
 * Shares out a table's width among its columns and works out where their middles lie.
 */
#include "school/facilities/level_table/level_columns.h"

#include <algorithm>

LevelColumns LevelColumns::fit(float width, int values) {
  LevelColumns columns;
  values = std::max(values, 0);
  const float total = kLevelWeight + static_cast<float>(values);
  // A width of 338 with 3 values loses four gaps of 2, leaving 330: 30 for the level and 100 for
  // each value.
  const float usable = width - kGap * static_cast<float>(values + 1);
  columns.widths.push_back(usable * kLevelWeight / total);
  for (int i = 0; i < values; ++i) columns.widths.push_back(usable / total);
  return columns;
}

std::vector<float> LevelColumns::centres() const {
  std::vector<float> centres;
  float left = kLead;
  for (const float width : widths) {
    // In that example the middles are at 18, 85, 187 and 289.
    centres.push_back(left + width / 2);
    left += width + kGap;
  }
  return centres;
}
