/*
 * Feeds damaged data to screens: one function spoils a row by choices drawn from the caller's
 * generator, so the same seed gives the same damage, and the class puts a file in front of the
 * game's own until it is destroyed.
 */
#include "support/damaged_rows.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/net/json_text.h"
#include "engine/storage/files.h"

Json::Value damagedRow(const Json::Value& row, std::mt19937& random) {
  const auto below = [&random](unsigned bound) { return static_cast<unsigned>(random() % bound); };
  switch (below(6)) {
    case 0: return Json::Value{};
    case 1: return Json::Value{"E_UI_NOTHING"};
    case 2: return Json::Value{below(2) == 0 ? 2147483647 : -1};
    case 3: return Json::Value{Json::objectValue};
    case 4: {
      Json::Value shorter = row;
      // The new size is below the old one: four cells leave none to three. A row that is empty or
      // no array comes back as it was.
      if (shorter.isArray() && !shorter.empty()) shorter.resize(below(shorter.size()));
      return shorter;
    }
    default: {
      // A first cell, which names the row's kind, that names nothing; another cell of the wrong type or empty.
      Json::Value retyped = row;
      // At least 1, because `below(0)` would divide by zero. An empty array thus gains a first
      // cell.
      const auto cell = static_cast<Json::ArrayIndex>(below(std::max(row.size(), 1U)));
      const Json::Value kinds[] = {Json::Value{cell == 0 ? "E_UI_NOTHING" : ""}, Json::Value{-1}, Json::Value{}};
      if (retyped.isArray()) retyped[cell] = kinds[below(3)];
      return retyped;
    }
  }
}

// The former search paths are read before the folder joins them. The process id in its name keeps
// test processes that run side by side apart.
DataFileOverride::DataFileOverride(const std::string& name, const Json::Value& contents)
    : folder_{(std::filesystem::temp_directory_path() / ("corvane-override-" + std::to_string(getpid()))).string()},
      formerSearchPaths_{engine::Files::instance().searchPaths()} {
  const std::filesystem::path file = std::filesystem::path{folder_} / name;
  std::filesystem::create_directories(file.parent_path());
  if (!engine::writeFileAtomically(file.string(), engine::toJsonText(contents))) {
    throw std::runtime_error{"cannot write " + file.string()};
  }
  // Only after the file is written, so a failed write leaves the search paths alone.
  engine::Files::instance().addSearchPath(folder_, engine::Files::Priority::First);
  engine::Files::instance().purgeCache();
}

DataFileOverride::~DataFileOverride() {
  // Puts back the whole list, so paths added in the meantime go too.
  engine::Files::instance().setSearchPaths(formerSearchPaths_);
  engine::Files::instance().purgeCache();
  std::filesystem::remove_all(folder_);
}
