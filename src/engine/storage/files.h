#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Finds the game's files by name along a list of search paths. Usable from any thread.
///
/// An absolute name stands for itself. A miss is not reported here: the caller knows whether it matters.
class Files {
 public:
  /// Searches `content/generated`, then `content/assets`, both beside the executable's directory.
  static Files& instance();
  static std::vector<std::string> defaultSearchPaths();

  explicit Files(std::vector<std::string> searchPaths);

  [[nodiscard]] std::vector<std::string> searchPaths() const;
  void setSearchPaths(std::vector<std::string> directories);
  enum class Priority { First, Last };
  /// A directory that is in the list already moves.
  void addSearchPath(std::string directory, Priority priority);
  /// Forgets where names were found; needed after a file is added in front of one that was in use, or removed.
  void purgeCache();

  /// The real path of the first file of that name.
  [[nodiscard]] std::optional<std::string> fullPath(std::string_view name) const;
  [[nodiscard]] bool exists(std::string_view name) const { return fullPath(name).has_value(); }
  /// The file's bytes.
  [[nodiscard]] std::optional<std::string> read(std::string_view name) const;
  /// The names, sorted and usable with `read`, of all files below a directory whose names end in `suffix`.
  [[nodiscard]] std::vector<std::string> list(std::string_view directory, std::string_view suffix = {}) const;

  /// Where the game may write, ending in a slash. Empty until the host has set it.
  [[nodiscard]] std::string writablePath() const;
  /// Creates the directory, for its owner only, when it is missing; false when that fails.
  bool setWritablePath(const std::string& directory);

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> searchPaths_;
  mutable std::map<std::string, std::string, std::less<>> found_;
  std::string writablePath_;
};

/// Where the program of that name keeps a user's data: under $XDG_DATA_HOME, or else in the home directory.
[[nodiscard]] std::string userDataDir(std::string_view program);

/// Reads the file at a real path.
[[nodiscard]] std::optional<std::string> readFile(const std::string& path);
/// Replaces the file at a real path so that a crash leaves either the old or the new contents. Missing directories are
/// created, and only the owner may read the file.
[[nodiscard]] bool writeFileAtomically(const std::string& path, std::string_view contents);

}  // namespace engine
