#pragma once

#include <json/forwards.h>

#include <string>
#include <string_view>

#include "data/table_set.h"

namespace csv {
class istringstream;
}

/// The game's tables, read from the table package or the loose files.
class NNormalDataMgr : public TableSet {
 public:
  static NNormalDataMgr* getInstancePtr();

  /// Loads every table anew. All earlier records are freed: whoever keeps one must look it up again.
  void LoadData();
  /// Loads one map table anew, without the rows of the hard stages.
  void ReLoadNormalData(MapTable kind);

  /// Gives the reader the text of a data file; false when there is none.
  static bool LoadCsvData(std::string_view path, csv::istringstream& reader);
  /// The same as NJsonParse.
  static bool LoadJsonData(std::string_view path, Json::Value& json);
  /// Writes the value to a real path as comma-separated text (see JsonDataConvert); false when that fails.
  static bool WriteJsonData(const std::string& path, const Json::Value& json);
};

/// The game's tables, for look-ups: `gameTables().GetNormalData<DataItem>(id)`.
[[nodiscard]] const TableSet& gameTables();
