/*
 * Finds the app's version, fetches the version file named after it and reads the server address,
 * stores, patches, testers and maintenance from it. `request` asks the Java side, whose answer
 * enters at `responseAppVersion`; that starts the download, and `responseVersionFile` reports the
 * result to the stored callback. Asking for permissions is a separate path of the same shape, with
 * a callback of its own, so neither request replaces the other's.
 */
#include "net/connection/app_version.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "common/util/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/http_client.h"
#include "engine/platform/desktop.h"
#include "net/connection/network_mgr.h"
#include "net/connection/received_json.h"
#include "platform/google_bridge.h"

namespace {

CAppVersion::LocalTime readLocalTime(Reply row) {
  CAppVersion::LocalTime time;
  row.readInto(time.year, time.month, time.day, time.hour, time.minute);
  return time;
}

int64_t unixSeconds(const CAppVersion::LocalTime& time) {
  return changeAbsTime(time.year, time.month, time.day, time.hour, time.minute);
}

// Drops the seconds, so 10:30:45 becomes 10:30:00 and can be compared with times that are given to
// the minute.
int64_t startOfThisMinute() {
  const int64_t now = getClock();
  return now - engine::Clock::instance().localTime(now).tm_sec;
}

/// By value, since a callback may ask again, and so replace the stored one while it runs.
// NOLINTNEXTLINE(performance-unnecessary-value-param): the copy outlives a replacement of the stored callback.
void tell(CAppVersion::Callback callback, CAppVersion::Result result) {
  if (callback) callback(result);
}

}  // namespace

CAppVersion* CAppVersion::getInstancePtr() {
  // The instance is made at the first call and is not deleted here, so the `this` held by a
  // running download stays valid.
  static auto* const instance = new CAppVersion;
  return instance;
}

CAppVersion::CAppVersion() : http_{std::make_unique<engine::HttpClient>()} {}

CAppVersion::~CAppVersion() = default;

void CAppVersion::request(std::string versionBase, Callback callback) {
  // The address and the callback must be stored before Java is asked, since the answer uses both.
  // Another request replaces them.
  versionBase_ = std::move(versionBase);
  versionCallback_ = std::move(callback);
  GoogleBridge::callStaticJavaFuncNoParam("getAppVersion");
}

void CAppVersion::responseAppVersion(const std::string& version, const std::string& deviceAddress) {
  // Version 1.2.3 gives the file name "1.2.3.aos". It is joined directly to `versionBase_`, which
  // must therefore bring its own closing slash.
  appVersion_ = version + ".aos";
  deviceAddress_ = deviceAddress;
  // The time defeats caches. The file says where patches come from, so it must not be open to tampering.
  http_->send(
      {.url = fmt::format("{}{}?{}", versionBase_, appVersion_, getClock()), .allowAddress = engine::isSecureAddress},
      [this](const engine::HttpResponse& response) { responseVersionFile(response); });
}

void CAppVersion::responseVersionFile(const engine::HttpResponse& response) {
  if (!response.succeeded) {
    engine::log::warning("The version file could not be fetched: {}", response.error);
    engine::desktop::showMessageBox("system", "parse sev_info error");
    return tell(versionCallback_, Result::TransferFailed);
  }
  const auto json = PassingJson(response.body);
  // `parsing` runs only when the body could be read as JSON; otherwise the callback gets
  // `Unreadable`.
  tell(versionCallback_, json && parsing(*json) ? Result::Ok : Result::Unreadable);
}

bool CAppVersion::parsing(Reply file) {
  file_.accountServer = file["addr"].as<std::string>();
  NNetworkMgr::getInstancePtr()->setAccountBase(file_.accountServer);

  // These three sections may be absent, and then their fields keep the values they had.
  if (file.has("store")) file["store"].readInto(file_.storeCheck, file_.googlePlayAddress, file_.oneStoreAddress);
  if (file.has("update")) file["update"].readInto(file_.patchBase, file_.autoDownloadSize);
  if (file.has("option")) file["option"].readInto(file_.option);
  readMaintenance(file["undercont"]);
  for (const Reply address : file["qa"]) file_.testers.push_back(address.as<std::string>());
  return true;
}

void CAppVersion::readMaintenance(Reply window) {
  const auto [active, start, end, text] = window.as<bool, Reply, Reply, std::string>();
  if (!active) return;

  Maintenance& maintenance = file_.maintenance;
  maintenance.start = readLocalTime(start);
  maintenance.end = readLocalTime(end);
  maintenance.text = text;
  const int64_t now = startOfThisMinute();
  // Both ends count. With the seconds dropped, a window that ends at 12:00 still runs at 12:00:59
  // and is over at 12:01.
  if (unixSeconds(maintenance.start) <= now && now <= unixSeconds(maintenance.end)) maintenance.running = true;
}

// Needs the address from `responseAppVersion` and the testers from the version file. Until a file
// has been read the list is empty and the answer is false.
bool CAppVersion::isQADevice() const {
  return std::ranges::find(file_.testers, deviceAddress_) != file_.testers.end();
}

void CAppVersion::permission(Callback callback) {
  permissionCallback_ = std::move(callback);
  GoogleBridge::callStaticJavaFuncNoParam("checkPermissions");
}

void CAppVersion::responsePermission(bool granted) {
  tell(permissionCallback_, granted ? Result::Ok : Result::PermissionRefused);
}
