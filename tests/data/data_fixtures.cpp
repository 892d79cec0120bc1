/*
 * Feeds test data to the table loaders in two ways: from texts in memory through a DataFileReader,
 * or from real files in a temporary folder that replaces the game's search paths.
 */
#include "data_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "data/packer.h"
#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"

namespace data_fixtures {

// The reader owns the texts, so it may outlive the caller's map; a path not in the map reads as
// nullopt.
DataFileReader readerOf(FileTexts files) {
  return [files = std::move(files)](std::string_view path) {
    const auto file = files.find(path);
    return file == files.end() ? std::nullopt : std::optional{file->second};
  };
}

TableSet tablesOf(const FileTexts& rows) {
  TableSet tables;
  tables.load([&rows](std::string_view path) {
    // Drops the folder: "jsondata/a.csv" is looked up as "a.csv". A table without rows gets the
    // bare header, so it loads empty instead of missing.
    const auto file = rows.find(path.substr(path.find('/') + 1));
    return file == rows.end() ? kHeader : kHeader + file->second;
  });
  return tables;
}

TemporaryContent::TemporaryContent()
    : folder_{std::filesystem::temp_directory_path() / ("corvane-data-" + std::to_string(getpid()))},
      formerSearchPaths_{engine::Files::instance().searchPaths()} {
  // The name depends on the process alone, so two of these must not live at once in one process:
  // the first to go would delete the other's folder.
  std::filesystem::create_directories(folder_);
  engine::Files::instance().setSearchPaths({path()});
  // An open package beats loose files and would hide what the test writes.
  NPackerMgr::getInstancePtr()->clearPackages();
  std::ignore = engine::diagnostics::take();
}

TemporaryContent::~TemporaryContent() {
  NPackerMgr::getInstancePtr()->clearPackages();
  engine::Files::instance().setSearchPaths(formerSearchPaths_);
  std::filesystem::remove_all(folder_);
}

void TemporaryContent::write(const std::string& name, std::string_view contents) const {
  ASSERT_TRUE(engine::writeFileAtomically(path(name), contents));
}

}  // namespace data_fixtures
