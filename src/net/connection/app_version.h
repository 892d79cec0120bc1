#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/reply.h"

namespace engine {
class HttpClient;
struct HttpResponse;
}  // namespace engine

/// Fetches and holds the version file, which tells a starting app where its servers are and whether it may go on.
/// Also asks the host for the permissions. Game thread only.
class CAppVersion {
 public:
  enum class Result { Ok = 0, TransferFailed = 1, Unreadable = 2, PermissionRefused = 3 };
  using Callback = std::function<void(Result)>;

  enum class StoreCheck { UpToDate = 0, UpdateOffered = 1, UpdateRequired = 2 };

  /// A minute of the local calendar. Months count from 1.
  struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
  };

  struct Maintenance {
    /// Whether the file was read between `start` and `end`.
    bool running = false;
    LocalTime start;
    LocalTime end;
    std::string text = "undefined";
  };

  /// A member that the file leaves out stays as it was.
  struct File {
    std::string accountServer = "undefined";
    StoreCheck storeCheck = StoreCheck::UpToDate;
    std::string googlePlayAddress = "undefined";
    std::string oneStoreAddress = "undefined";
    std::string patchBase = "undefined";
    /// Patches of up to this many bytes download without a question; -1 for all.
    int32_t autoDownloadSize = 1 << 20;
    Maintenance maintenance;
    bool option = false;
    /// The addresses of the devices that may pass a maintenance.
    std::vector<std::string> testers;
  };

  static CAppVersion* getInstancePtr();

  /// Asks the host for the app's version, then fetches that version's file from under `versionBase`. The address must
  /// be HTTPS, or lead to a loopback host.
  void request(std::string versionBase, Callback callback);
  void permission(Callback callback);

  // The host's answers.
  void responseAppVersion(const std::string& version, const std::string& deviceAddress);
  void responsePermission(bool granted);

  bool parsing(Reply file);

  [[nodiscard]] const File& file() const { return file_; }
  /// With the platform's suffix, as in "1.2.0.aos".
  [[nodiscard]] const std::string& appVersion() const { return appVersion_; }
  [[nodiscard]] bool isQADevice() const;

 private:
  CAppVersion();
  ~CAppVersion();

  void responseVersionFile(const engine::HttpResponse& response);
  void readMaintenance(Reply window);

  std::string versionBase_;
  std::string appVersion_ = "0.0.0";
  std::string deviceAddress_;
  File file_;
  Callback versionCallback_;
  Callback permissionCallback_;
  std::unique_ptr<engine::HttpClient> http_;
};
