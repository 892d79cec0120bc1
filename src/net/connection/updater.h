#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace pugi {
class xml_node;
}

enum class UpdateEvent {
  None = 0,
  Error = 1,
  /// The download is larger than the automatic size, and waits for `beginDownload`.
  ConfirmationNeeded = 2,
  Started = 3,
  ListRead = 4,
  Finished = 5,
};

enum class UpdateError {
  None = 0,
  CreateCurl = 1,
  ConnectUpdate = 2,
  DownloadUpdate = 3,
  DownloadFileCrc = 4,
  ReadUpdate = 5,
  CreateFile = 6,
  ConnectFile = 7,
  UncompressFile = 8,
  UpdateFile = 9,
  FileChecksum = 10,
  FailUpdate = 11,
};

/// The resource patcher. It downloads every file of the patch list whose checksum differs from the game's copy into a
/// folder that is searched before the app's own files.
///
/// Use it on the game thread; the files come on a thread of its own. Addresses must be HTTPS, or lead to a loopback
/// host.
class Updater {
 public:
  static constexpr uint32_t kNeverAsk = UINT32_MAX;

  struct stFileInfo {
    /// In the download folder.
    std::string name;
    /// What the game opens it by.
    std::string path;
    /// Appended to the base address.
    std::string download;
    uint32_t crc = 0;
    uint64_t size = 0;
  };

  static Updater* getInstancePtr();

  /// Makes its folders under the engine's writable path, and puts the patch folder first in the search.
  Updater();
  ~Updater();

  void setAutoDownloadSize(uint32_t bytes) { autoDownloadSize_ = bytes; }
  /// Blocks until the list has been fetched and compared. With `force`, a download of any size starts at once.
  void startUpdate(std::string baseAddress, bool force);
  void beginDownload();
  /// Stops a running download and waits for its thread; then forgets the list, the events and the counters.
  void clear();

  /// The oldest event, or `None`.
  UpdateEvent popEvent();

  [[nodiscard]] uint64_t getDownloadSize() const { return downloadSize_; }
  [[nodiscard]] UpdateError lastError() const { return error_; }
  [[nodiscard]] std::string getLastErrorString() const;
  [[nodiscard]] int fileTotal() const { return fileTotal_; }
  /// Counts the file being downloaded too.
  [[nodiscard]] int filesStarted() const { return filesStarted_; }
  /// Of the file being downloaded, 0 to 100.
  [[nodiscard]] float filePercent() const { return filePercent_; }
  [[nodiscard]] std::string currentFile() const;

 private:
  void setSearchPath();
  void forgetList();
  void stopDownload();
  void pushEvent(UpdateEvent event);
  void report(UpdateError error);
  void endUpdate();

  [[nodiscard]] UpdateError fetchList();
  [[nodiscard]] UpdateError openUpdate(std::string_view xml);
  void parsingUpdate(const pugi::xml_node& entry);

  // On the download thread.
  void downloadFileThread(const std::stop_token& stop);
  void downloadWithRetries(const stFileInfo& file, const std::stop_token& stop);
  [[nodiscard]] UpdateError downloadFile(const stFileInfo& file, const std::stop_token& stop);
  [[nodiscard]] bool install(const std::string& downloaded, const std::string& path) const;
  void UpdateMgrProgressFunc(int64_t received, int64_t total);

  const std::string patchFolder_;
  const std::string downloadFolder_;
  uint32_t autoDownloadSize_ = 0;
  /// In 64 bits, so that no list can wrap it below the automatic size.
  uint64_t downloadSize_ = 0;
  int fileTotal_ = 0;

  // Unchanged while the download thread runs.
  std::string baseAddress_;
  std::vector<stFileInfo> files_;

  std::atomic<UpdateError> error_ = UpdateError::None;
  std::atomic<float> filePercent_ = 0;
  std::atomic<int> filesStarted_ = 0;

  /// Guards the next two.
  mutable std::mutex mutex_;
  std::deque<UpdateEvent> events_;
  std::string currentFile_;

  std::jthread thread_;
};
