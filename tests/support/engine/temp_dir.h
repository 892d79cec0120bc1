#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// A fresh directory that goes, with all that is in it, when this does.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  /// The path of a file in the directory.
  [[nodiscard]] std::string file(std::string_view name) const { return path_ / name; }
  /// Writes a file, with the folders that it needs, and gives its path.
  std::string write(std::string_view name, std::string_view contents) const;

 private:
  std::filesystem::path path_;
};
