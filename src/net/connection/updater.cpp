/*
 * Fetches an XML patch list, keeps the entries whose checksum differs from the installed copy, and
 * downloads those on a worker thread into a folder that the engine searches first. startUpdate
 * does the listing on the caller's thread and then either starts the worker or queues a request
 * for confirmation. The worker reads files_ and baseAddress_ without a lock, so both may change
 * only after stopDownload has joined it. Progress travels back through atomics, and results
 * through a mutex-guarded event queue that the caller drains with popEvent.
 */
#include "net/connection/updater.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <utility>

#include "common/util/checksum.h"
#include "common/util/file_system.h"
#include "engine/core/game_thread.h"
#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/storage/files.h"
#include "registry/enums.h"

namespace {

constexpr std::chrono::seconds kListTimeout{15};
constexpr std::chrono::seconds kFileTimeout{10};
constexpr int kTriesPerFile = 3;

/// From `UpdateError::CreateCurl` on.
constexpr std::array kErrorTexts{
    "ERR_CREATE_CURL", "ERR_CONNECT_UPDATE", "ERR_DOWNLOAD_UPDATE", "ERR_DOWNLOAD_FILE_CRC",
    "ERR_READ_UPDATE", "ERR_CREATE_FILE",    "ERR_CONNECT_FILE",    "ERR_UNCOMPRESS_FILE",
    "ERR_UPDATE_FILE", "ERR_FILE_CHECKSUM",  "ERR_FAIL_UPDATE",
};

/// A patch can replace a script, so nobody on the way may be able to change it.
engine::HttpRequest patchRequest(std::string url, std::chrono::seconds timeout) {
  return {.url = std::move(url),
          .headers = {"Cache-Control: no-cache"},
          .connectTimeout = timeout,
          .timeout = timeout,
          .allowAddress = engine::isSecureAddress};
}

/// Whether the path names something inside the folder that it is appended to.
bool staysInside(std::string_view path) {
  // The path is joined to a folder by plain concatenation, so "ui/a.png" passes while an empty
  // path, "/a" and "\a" do not.
  return !path.empty() && !path.starts_with('/') && !path.starts_with('\\') && !hasParentPart(path);
}

// A file that is not found counts as checksum 0. That cannot match a list entry, because
// parsingUpdate drops entries with checksum 0 before it asks.
uint32_t installedCrc(const std::string& path) {
  const auto file = engine::Files::instance().fullPath(path);
  return file ? getFileCRC(*file) : 0;
}

}  // namespace

Updater* Updater::getInstancePtr() {
  static Updater instance;
  return &instance;
}

Updater::Updater()
    : patchFolder_{engine::Files::instance().writablePath() + "resources_cbt/"},
      downloadFolder_{engine::Files::instance().writablePath() + "download/"} {
  setSearchPath();
  for (const std::string& folder : {patchFolder_, downloadFolder_}) {
    if (!createDirectory(folder)) engine::log::warning("The folder {} cannot be created", folder);
  }
}

Updater::~Updater() {
  stopDownload();
}

void Updater::setSearchPath() {
  auto& files = engine::Files::instance();
  files.addSearchPath(patchFolder_, engine::Files::Priority::First);
  files.purgeCache();
}

void Updater::startUpdate(std::string baseAddress, bool force) {
  // Must come first: it joins a worker that may still be reading the address and the list replaced
  // below. Events queued earlier stay; clear is what drops them.
  forgetList();
  pushEvent(UpdateEvent::Started);
  baseAddress_ = std::move(baseAddress);
  if (const UpdateError error = fetchList(); error != UpdateError::None) return report(error);

  pushEvent(UpdateEvent::ListRead);
  if (files_.empty()) {
    endUpdate();
  } else if (force || downloadSize_ <= autoDownloadSize_) {
    // The limit itself still starts unasked: with a limit of 1000 bytes, a list of 1000 starts and
    // one of 1001 waits.
    beginDownload();
  } else {
    pushEvent(UpdateEvent::ConfirmationNeeded);
  }
}

UpdateError Updater::fetchList() {
  const engine::HttpResponse response = engine::httpTransfer(patchRequest(baseAddress_ + "update.xml", kListTimeout));
  if (!response.succeeded) {
    engine::log::warning("The patch list could not be fetched: {}", response.error);
    return UpdateError::ConnectUpdate;
  }
  return response.body.empty() ? UpdateError::DownloadUpdate : openUpdate(response.body);
}

UpdateError Updater::openUpdate(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return UpdateError::ReadUpdate;
  const pugi::xml_node list = document.child("UPDATE");
  if (!list) return UpdateError::ReadUpdate;

  for (const pugi::xml_node& entry : list.children()) parsingUpdate(entry);
  return UpdateError::None;
}

// A missing element reads as an empty string or 0, so the checks below also drop incomplete
// entries. A dropped entry raises no error, and the rest of the list still counts.
void Updater::parsingUpdate(const pugi::xml_node& entry) {
  stFileInfo file{.name = entry.child_value("NAME"),
                  .path = entry.child_value("PATH"),
                  .download = entry.child_value("DOWNLOAD"),
                  .crc = entry.child("CRC").text().as_uint(),
                  .size = entry.child("SIZE").text().as_ullong()};
  if (!staysInside(file.name) || !staysInside(file.path) || file.download.empty()) return;
  // The checksum of the installed file comes last, since it is the costly test.
  if (file.crc == 0 || file.size == 0 || file.crc == installedCrc(file.path)) return;

  downloadSize_ += file.size;
  files_.push_back(std::move(file));
}

void Updater::beginDownload() {
  // A worker that has finished stays joinable until stopDownload, so a second call for the same
  // list does nothing.
  if (thread_.joinable()) return;
  fileTotal_ = static_cast<int>(files_.size());
  // The closure owns the pending-work object, which therefore lives until the worker's function
  // ends rather than until this method returns.
  thread_ = std::jthread{[this, pending = std::make_unique<engine::game_thread::PendingWork>()](
                             const std::stop_token& stop) { downloadFileThread(stop); }};
}

void Updater::downloadFileThread(const std::stop_token& stop) {
  for (const stFileInfo& file : files_) {
    ++filesStarted_;
    filePercent_ = 0;
    downloadWithRetries(file, stop);
    // Leaves without endUpdate, so Finished is not queued after an error or a stop.
    if (stop.stop_requested() || error_ != UpdateError::None) return;
  }
  endUpdate();
}

// A lost connection is reported only once the tries have run out, anything else at once. An error stands even when a
// later try installs the file.
void Updater::downloadWithRetries(const stFileInfo& file, const std::stop_token& stop) {
  for (int attempt = 1; attempt <= kTriesPerFile; ++attempt) {
    const UpdateError error = downloadFile(file, stop);
    // A stop also makes the transfer fail, and this return keeps that from being reported as an
    // error.
    if (error == UpdateError::None || stop.stop_requested()) return;
    // Three lost connections queue one Error event, on the third try; three checksum mismatches
    // queue three.
    if (error != UpdateError::ConnectFile || attempt == kTriesPerFile) report(error);
  }
}

UpdateError Updater::downloadFile(const stFileInfo& file, const std::stop_token& stop) {
  {
    // The lock covers just the name, so the game thread is not held up in popEvent or currentFile
    // during the transfer.
    const std::scoped_lock lock{mutex_};
    currentFile_ = file.name;
  }
  const std::string downloaded = downloadFolder_ + file.name;
  // Opening truncates the file, so a retry starts from nothing instead of appending to the last
  // attempt.
  std::ofstream stream{downloaded, std::ios::binary};
  if (!stream) return UpdateError::CreateFile;

  const engine::HttpObserver observer{
      .onData = [&](std::string_view bytes) { return !(stream << bytes).fail(); },
      .onProgress =
          [&](int64_t received, int64_t total) {
            UpdateMgrProgressFunc(received, total);
            return !stop.stop_requested();
          },
  };
  const bool arrived = httpTransfer(patchRequest(baseAddress_ + file.download, kFileTimeout), observer).succeeded;
  // Closing flushes the buffered bytes, without which the size and checksum below could be taken
  // from a shorter file.
  stream.close();

  if (!arrived) return UpdateError::ConnectFile;
  std::error_code unreadable;
  // With an error code, file_size returns the largest value instead of throwing, so an unreadable
  // file fails as a mismatch.
  if (std::filesystem::file_size(downloaded, unreadable) != file.size || getFileCRC(downloaded) != file.crc) {
    return UpdateError::DownloadFileCrc;
  }
  if (!install(downloaded, file.path)) return UpdateError::UpdateFile;
  std::remove(downloaded.c_str());
  return UpdateError::None;
}

// By way of another name, so that the game never finds half a file.
bool Updater::install(const std::string& downloaded, const std::string& path) const {
  if (!createDirectories(patchFolder_, path)) return false;
  const std::string target = patchFolder_ + path;
  const std::string partial = target + ".part";
  if (copyFile(downloaded, partial) && std::rename(partial.c_str(), target.c_str()) == 0) return true;
  std::remove(partial.c_str());
  return false;
}

void Updater::UpdateMgrProgressFunc(int64_t received, int64_t total) {
  // While the total is unknown the last percentage stands, which also avoids a division by zero.
  // 300 of 1200 bytes give 25.
  if (received > 0 && total > 0) filePercent_ = 100.0f * static_cast<float>(received) / static_cast<float>(total);
}

void Updater::endUpdate() {
  engine::Files::instance().purgeCache();
  pushEvent(UpdateEvent::Finished);
}

void Updater::report(UpdateError error) {
  // Stored before the event is queued, so whoever pops Error finds the reason in lastError.
  error_ = error;
  pushEvent(UpdateEvent::Error);
}

void Updater::clear() {
  // The worker is joined before the queue is emptied, so it cannot add an event afterwards. The
  // mutex must not be held during the join, because the worker takes it in pushEvent.
  forgetList();
  const std::scoped_lock lock{mutex_};
  events_.clear();
}

void Updater::forgetList() {
  stopDownload();
  // A download that did not finish may still have installed some files.
  engine::Files::instance().purgeCache();
  files_.clear();
  error_ = UpdateError::None;
  filePercent_ = 0;
  downloadSize_ = 0;
  fileTotal_ = 0;
  filesStarted_ = 0;
}

void Updater::stopDownload() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  // After the join the thread is no longer joinable, which is what lets beginDownload start
  // another.
  thread_.join();
}

void Updater::pushEvent(UpdateEvent event) {
  const std::scoped_lock lock{mutex_};
  events_.push_back(event);
}

UpdateEvent Updater::popEvent() {
  const std::scoped_lock lock{mutex_};
  if (events_.empty()) return UpdateEvent::None;
  const UpdateEvent event = events_.front();
  events_.pop_front();
  return event;
}

std::string Updater::currentFile() const {
  const std::scoped_lock lock{mutex_};
  return currentFile_;
}

std::string Updater::getLastErrorString() const {
  // One read of the atomic serves both the test and the index. None has no text, hence the shift
  // by one: ConnectFile is 7 and takes entry 6.
  const UpdateError error = error_;
  return error == UpdateError::None ? "UNKNOWN ERROR" : kErrorTexts[toIndex(error) - 1];
}
