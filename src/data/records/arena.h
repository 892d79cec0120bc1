#pragma once

#include <cstdint>
#include <string>

#include "data/data_base.h"

/// A tier of the arena; a higher id is a higher tier. See `TableSet::GetArenaTierData`.
struct DataArenaTier : DataBase {
  static constexpr auto kTable = MapTable::ArenaTier;
  bool ParsingStream(csv::istringstream& row);

  static constexpr int32_t kNoLimit = -1;

  std::string tierName;  ///< The family, such as "master".
  int32_t tierStep = 0;
  std::string tierPicture1;  ///< All three with extension.
  std::string tierPicture2;
  std::string tierPicture3;
  int32_t minScore = 0;
  int32_t maxScore = kNoLimit;
  int32_t rankLimit = kNoLimit;  ///< The last rank that holds the tier.
};
