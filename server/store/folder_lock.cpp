/*
 * Claims a data folder by holding an exclusive `flock` on a file in it, from construction until
 * the descriptor is closed.
 */
#include "server/store/folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace server {

namespace fs = std::filesystem;

FolderLock::FolderLock(const fs::path& folder) {
  std::error_code error;
  // True only when the folder was created, so an existing one keeps its permissions.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) {
    throw std::runtime_error{
        fmt::format("Corvane cannot make its data folder {} ({}). Choose another folder with "
                    "--data-dir, or one that you may write to.",
                    folder.string(), error.message())};
  }

  // Without O_CLOEXEC, a program started from this process would inherit the descriptor and could
  // hold the lock after the server ends.
  file_ = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (file_ < 0) {
    throw std::runtime_error{
        fmt::format("Corvane cannot write to its data folder {} ({}). Choose another folder with "
                    "--data-dir, or one that you may write to.",
                    folder.string(), strerror(errno))};
  }
  if (flock(file_, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when the constructor throws.
    close(file_);
    throw std::runtime_error{fmt::format(
        "Another Corvane is already using the data folder {}. Close it, or choose another folder with --data-dir.",
        folder.string())};
  }
}

FolderLock::~FolderLock() {
  close(file_);
}

}  // namespace server
