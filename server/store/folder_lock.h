#pragma once

#include <filesystem>

namespace server {

/// Keeps other servers out of a data folder while it lives. The system lifts the lock when the process dies.
class FolderLock {
 public:
  /// Creates the folder, for its owner's eyes only, when it is missing. Throws `std::runtime_error` with a message
  /// for the player when the folder is in use or cannot be written.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int file_;
};

}  // namespace server
