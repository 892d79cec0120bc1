/*
 * Resolves file names against an ordered list of directories, and reads, lists and writes files.
 * `read` goes through `fullPath`, which remembers each hit in `found_`; whatever changes the
 * search paths must clear that map, or names would still lead to the old places. One mutex guards
 * the paths, the map and the writable path. It is not recursive, so no method may call another
 * locking one while holding it. The free functions at the end take real paths and touch none of
 * this state.
 */
#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The empty string stays empty: as "/" it would turn a prefix for relative names into the root
// directory.
std::string withSlash(std::string directory) {
  if (!directory.empty() && !directory.ends_with('/')) directory += '/';
  return directory;
}

// With an error code, a path that cannot be examined counts as no file instead of throwing.
bool isFile(const std::string& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

bool writeAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    // `write` may take fewer bytes than it was offered. If 4096 of 10000 are taken, the view
    // shrinks to the other 5904 and the loop goes on.
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

Files& Files::instance() {
  static Files files(defaultSearchPaths());
  return files;
}

std::vector<std::string> Files::defaultSearchPaths() {
  std::error_code error;
  // An executable at /opt/game/bin/game gives /opt/game/content. If the link cannot be read the
  // path is empty, which leaves "content" relative to the working directory.
  const fs::path content = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "content";
  return {content / "generated", content / "assets"};
}

Files::Files(std::vector<std::string> searchPaths) {
  setSearchPaths(std::move(searchPaths));
}

std::vector<std::string> Files::searchPaths() const {
  const std::lock_guard lock(mutex_);
  return searchPaths_;
}

void Files::setSearchPaths(std::vector<std::string> directories) {
  for (std::string& directory : directories) directory = withSlash(std::move(directory));
  const std::lock_guard lock(mutex_);
  searchPaths_ = std::move(directories);
  found_.clear();
}

void Files::addSearchPath(std::string directory, Priority priority) {
  directory = withSlash(std::move(directory));
  const std::lock_guard lock(mutex_);
  // The slash was added before this comparison, so "mods" and "mods/" count as the same directory.
  std::erase(searchPaths_, directory);
  searchPaths_.insert(priority == Priority::First ? searchPaths_.begin() : searchPaths_.end(), std::move(directory));
  found_.clear();
}

void Files::purgeCache() {
  const std::lock_guard lock(mutex_);
  found_.clear();
}

std::optional<std::string> Files::fullPath(std::string_view name) const {
  if (name.starts_with('/')) return isFile(std::string(name)) ? std::optional<std::string>(name) : std::nullopt;

  const std::lock_guard lock(mutex_);
  // Only hits are remembered. A name that was missed is searched for again, so a file created
  // later is found without a purge.
  if (const auto known = found_.find(name); known != found_.end()) return known->second;
  for (const std::string& directory : searchPaths_) {
    const std::string path = directory + std::string(name);
    if (isFile(path)) return found_.emplace(name, path).first->second;
  }
  return std::nullopt;
}

std::optional<std::string> Files::read(std::string_view name) const {
  const auto path = fullPath(name);
  return path ? readFile(*path) : std::nullopt;
}

std::vector<std::string> Files::list(std::string_view directory, std::string_view suffix) const {
  std::set<std::string> names;
  // `searchPaths` returns a copy, so the lock is not held during the walk over the disk.
  for (const std::string& root : searchPaths()) {
    std::error_code error;
    fs::recursive_directory_iterator entry(root + std::string(directory), error);
    for (; !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
      const std::string path = entry->path();
      // Cutting off the root turns /g/assets/ui/a.png into ui/a.png for the root /g/assets/. The
      // set merges a name that occurs under several roots.
      if (path.ends_with(suffix) && isFile(path)) names.insert(path.substr(root.size()));
    }
  }
  return {names.begin(), names.end()};
}

std::string Files::writablePath() const {
  const std::lock_guard lock(mutex_);
  return writablePath_;
}

bool Files::setWritablePath(const std::string& directory) {
  std::error_code error;
  const fs::path path = fs::absolute(directory, error);
  // The permissions are narrowed only on a directory made here; one that exists keeps its own.
  if (!error && !fs::is_directory(path, error)) {
    fs::create_directories(path, error);
    if (!error) fs::permissions(path, fs::perms::owner_all, error);
  }
  if (error) return false;
  const std::lock_guard lock(mutex_);
  writablePath_ = withSlash(path);
  return true;
}

std::string userDataDir(std::string_view program) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // An empty XDG_DATA_HOME counts as unset.
  if (dataHome && *dataHome) return std::filesystem::path{dataHome} / program;
  const char* home = std::getenv("HOME");
  return std::filesystem::path{home ? home : "."} / ".local/share" / program;
}

std::optional<std::string> readFile(const std::string& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // A read that yields fewer bytes than the size taken above fails as a whole, so no partial
  // contents are returned.
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view contents) {
  std::error_code error;
  // The result is not looked at: if the directory is still missing, `mkostemp` fails.
  fs::create_directories(fs::path(path).parent_path(), error);

  // The temporary file lies beside the target because `rename` works only within one file system.
  std::string temporary = path + ".XXXXXX";
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);  // Creates it for the owner only.
  if (descriptor < 0) return false;
  // The bytes must reach the disk before the rename, or a crash could leave the new name on
  // incomplete contents.
  const bool written = writeAll(descriptor, contents) && ::fsync(descriptor) == 0;
  const bool closed = ::close(descriptor) == 0;
  if (written && closed && ::rename(temporary.c_str(), path.c_str()) == 0) return true;
  fs::remove(temporary, error);
  return false;
}

}  // namespace engine
