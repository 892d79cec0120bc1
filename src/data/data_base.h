#pragma once

#include <json/forwards.h>

#include <cstddef>
#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/table_kinds.h"

namespace csv {
class istringstream;
}

/// Base of every table record.
///
/// A record names its table in `kTable` and reads the cells of its row, in column order, in `ParsingStream`, which
/// throws csv::ConversionError at a cell that does not convert. A field that comes from a registry name holds -1 when
/// the registry lacks the name. Fields named by their column ("itemValue3") are free: the header of the file tells
/// their use.
struct DataBase {
  virtual ~DataBase() = default;

  /// Fills the record from a JSON array. Most records have no such form and read nothing.
  virtual bool Parsing(const Json::Value& /*json*/) { return true; }

  /// Appends the numbers of the next cell to the list; a piece without a number gives 0.
  static void DataParsing(csv::istringstream& row, std::vector<float>& list, std::string_view separator);
  static void DataParsing(csv::istringstream& row, std::vector<uint32_t>& list, std::string_view separator);
  static void DataParsing(csv::istringstream& row, std::vector<int32_t>& list, std::string_view separator);
  /// Sets the coordinates that the next cell holds: none, x, or x and y.
  static void DataParsing(csv::istringstream& row, glm::vec2& point, std::string_view separator);

  /// Orders records by id.
  static bool SortKey(const DataBase* a, const DataBase* b) { return a->id < b->id; }

  uint32_t id = 0;

 protected:
  DataBase() = default;
  DataBase(const DataBase&) = default;
  DataBase& operator=(const DataBase&) = default;
};

/// The entry of a list of values by level or grade; 0 when the list has none at that index.
template <class T>
[[nodiscard]] T entryOrZero(const std::vector<T>& values, int64_t index) {
  return index >= 0 && index < std::ssize(values) ? values[static_cast<std::size_t>(index)] : T{};
}
