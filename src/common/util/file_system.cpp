/*
 * Wraps directory and file operations so that failures come back as a plain false.
 */
#include "common/util/file_system.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "common/util/text.h"
#include "engine/storage/files.h"

bool hasParentPart(std::string_view path) {
  // The added slashes let one search also find ".." at either end: "a/.." becomes "/a/../".
  std::string enclosed = fmt::format("/{}/", path);
  ReplaceString(enclosed, "\\", "/");
  return enclosed.find("/../") != std::string::npos;
}

bool createDirectory(const std::string& path) {
  constexpr mode_t kOnlyOwnerWrites = 0755;
  return mkdir(path.c_str(), kOnlyOwnerWrites) == 0 || errno == EEXIST;
}

bool createDirectories(const std::string& base, std::string_view relative) {
  if (hasParentPart(relative)) return false;
  std::string path = base.empty() ? "./" : base;
  for (const char byte : relative) {
    const bool endsDirectory = byte == '/' || byte == '\\';
    // Runs before the separator is appended: base "/data/" with "a/b.txt" creates "/data/a". What
    // follows the last separator is taken as the file name and is not created.
    if (endsDirectory && !createDirectory(path)) return false;
    path += byte;
  }
  return true;
}

bool deleteDirectory(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) return false;
  std::filesystem::remove_all(path, error);
  return !error;
}

bool copyFile(const std::string& source, const std::string& target) {
  const auto bytes = engine::readFile(source);
  if (!bytes || bytes->empty()) return false;
  std::ofstream file{target, std::ios::binary};
  file << *bytes;
  // Closing flushes the buffer, so a write that fails only now still shows in `fail()`.
  file.close();
  return !file.fail();
}

std::string getFileName(std::string_view path) {
  const auto last = path.find_last_of("/?=&");
  return std::string{last == std::string_view::npos ? path : path.substr(last + 1)};
}
