#include "data_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include "data/packer.h"
#include "engine/core/diagnostics.h"
#include "engine/storage/files.h"

namespace data_fixtures {

DataFileReader readerOf(FileTexts files) {
  return [files = std::move(files)](std::string_view path) {
    const auto file = files.find(path);
    return file == files.end() ? std::nullopt : std::optional{file->second};
  };
}

TableSet tablesOf(const FileTexts& rows) {
  TableSet tables;
  tables.load([&rows](std::string_view path) {
    const auto file = rows.find(path.substr(path.find('/') + 1));
    return file == rows.end() ? kHeader : kHeader + file->second;
  });
  return tables;
}

void setInteger(std::string& package, std::size_t at, int32_t value) {
  for (std::size_t byte = 0; byte < 4; ++byte) package[at + byte] = static_cast<char>(value >> (8 * byte));
}

std::string packageOf(const std::vector<std::pair<std::string, std::string>>& members) {
  std::string directory(4 + kEntrySize * members.size(), '\0');
  std::string data;
  setInteger(directory, kCount, static_cast<int32_t>(members.size()));
  std::size_t entry = 0;
  for (const auto& [name, text] : members) {
    uLongf packedSize = compressBound(text.size());
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(text.data()),
             text.size());
    setInteger(directory, entry + kOffset, static_cast<int32_t>(data.size()));
    setInteger(directory, entry + kPackedSize, static_cast<int32_t>(packedSize));
    setInteger(directory, entry + kSize, static_cast<int32_t>(text.size()));
    directory.replace(entry + kName, name.size(), name);
    data.append(packed, 0, packedSize);
    entry += kEntrySize;
  }
  return directory + data;
}

TemporaryContent::TemporaryContent()
    : folder_{std::filesystem::temp_directory_path() / ("corvane-data-" + std::to_string(getpid()))},
      formerSearchPaths_{engine::Files::instance().searchPaths()} {
  std::filesystem::create_directories(folder_);
  engine::Files::instance().setSearchPaths({path()});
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
