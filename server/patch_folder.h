#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// A folder of patch files, each under the path by which the game opens it, and their list "update.xml".
class PatchFolder {
 public:
  explicit PatchFolder(std::filesystem::path root) : root_{std::move(root)} {}

  /// Lists every file but empty ones, which the game cannot be sent, and returns how many. Throws when it cannot.
  int writeList() const;
  /// Adds or replaces one file, which may be the list itself, and leaves the rest as it is. Throws when it cannot.
  void put(std::string_view path, std::string_view contents) const;

  /// Nothing for a file that is missing or outside the folder. A missing list reads as an empty one.
  [[nodiscard]] std::optional<std::string> read(std::string_view path) const;

 private:
  std::filesystem::path root_;
};

}  // namespace server
