#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/csv_reader.h"
#include "data/data_files.h"
#include "data/table_set.h"
#include "support/engine/table_package.h"

namespace data_fixtures {

/// Texts by path.
using FileTexts = std::map<std::string, std::string, std::less<>>;

inline const std::string kHeader = "names\ntypes\nnotes\n";

[[nodiscard]] DataFileReader readerOf(FileTexts files);

/// A set loaded from rows, given without their header and by the file's name under "jsondata/".
[[nodiscard]] TableSet tablesOf(const FileTexts& rows);

template <class Record>
[[nodiscard]] Record recordOf(std::string_view line) {
  csv::istringstream row{line};
  Record record;
  if (row.read_line()) record.ParsingStream(row);
  return record;
}

/// An empty folder that is the game's only search path while it lives.
class TemporaryContent {
 public:
  TemporaryContent();
  TemporaryContent(const TemporaryContent&) = delete;
  ~TemporaryContent();

  void write(const std::string& name, std::string_view contents) const;
  [[nodiscard]] std::string path(const std::string& name = {}) const { return folder_ / name; }

 private:
  std::filesystem::path folder_;
  std::vector<std::string> formerSearchPaths_;
};

}  // namespace data_fixtures
