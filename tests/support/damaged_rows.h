#pragma once

#include <json/value.h>

#include <random>
#include <string>
#include <vector>

/// What a damaged row of a screen's data file may hold in place of its cells, from the generator: another type, an
/// extreme number, a name that names nothing, too few cells, or one cell of the wrong type or empty.
[[nodiscard]] Json::Value damagedRow(const Json::Value& row, std::mt19937& random);

/// Puts a file in front of the game's own of that name for as long as it lives.
class DataFileOverride {
 public:
  DataFileOverride(const std::string& name, const Json::Value& contents);
  DataFileOverride(const DataFileOverride&) = delete;
  DataFileOverride& operator=(const DataFileOverride&) = delete;
  ~DataFileOverride();

 private:
  std::string folder_;
  std::vector<std::string> formerSearchPaths_;
};
