/*
 * Looks a data file up in the package first and among loose files second, either through the
 * game's shared objects or through a reader's own.
 */
#include "data/data_files.h"

#include <memory>
#include <utility>

#include "data/packer.h"
#include "engine/storage/files.h"

namespace {

std::optional<std::string> readLooseFile(const engine::Files& files, std::string_view path) {
  auto text = files.read(path);
  // An empty loose file counts as missing.
  if (text && text->empty()) text.reset();
  return text;
}

}  // namespace

std::optional<std::string> readDataFile(std::string_view path) {
  if (auto member = NPackerMgr::getInstancePtr()->getFile(path)) return member;
  return readLooseFile(engine::Files::instance(), path);
}

DataFileReader openDataFiles(std::vector<std::string> searchPaths) {
  auto files = std::make_shared<const engine::Files>(std::move(searchPaths));
  auto package = std::make_shared<NPacker>();
  // Without a package, reading goes on with the loose files.
  if (auto contents = files->read(kTablePackage)) package->loadContents(std::move(*contents));
  // The shared pointers are captured by value, so copies of the reader share one package and keep
  // it alive.
  return [files, package](std::string_view path) {
    if (auto member = package->getFile(path)) return member;
    return readLooseFile(*files, path);
  };
}

DataFileReader openDataFiles() {
  return openDataFiles(engine::Files::defaultSearchPaths());
}
