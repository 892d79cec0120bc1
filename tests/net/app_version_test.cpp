/*
 * Checks how the client fetches and reads its version file. `fetch` asks for the file under an
 * address, supplies the app version and the device's address and waits for the result; `fetchText`
 * first makes the stub web server answer with a given text. What was read stays in the shared
 * CAppVersion, and `file` refers to it, so tests look there after the fetch.
 */
#include "net/connection/app_version.h"

#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "net/connection/network_mgr.h"
#include "server/local_server.h"
#include "support/engine/driver.h"
#include "support/net/stub_web_server.h"

using namespace std::chrono_literals;
using Result = CAppVersion::Result;

namespace {

class VersionFile : public testing::Test {
 protected:
  Result fetch(const std::string& base) {
    // Empty until the callback runs, so the wait cannot take a default value for an answer.
    std::optional<Result> outcome;
    version.request(base, [&](Result result) { outcome = result; });
    // The first value names the file, as in 1.2.3.aos; the second is looked up in the list of
    // testers.
    version.responseAppVersion("1.2.3", "10.0.0.1");
    driver.waitUntil([&] { return outcome.has_value(); });
    return *outcome;
  }

  Result fetchText(const std::string& text) {
    web.respondWith([this, text](const StubWebServer::Request& request) {
      // Kept so that a test can check the path and query that were asked for.
      asked = request.path + "?" + request.query;
      return StubWebServer::Response{.body = text};
    });
    return fetch(web.base() + "static/");
  }

  Driver driver;
  std::string asked;
  StubWebServer web;
  CAppVersion& version = *CAppVersion::getInstancePtr();
  const CAppVersion::File& file = version.file();
};

TEST_F(VersionFile, TheLocalServersIsUnderstood) {
  server::LocalServer server{{.dataDir = driver.dataDir().path() / "server"}};
  // The values differ from the defaults where those are known, such as -1 against 1048576, so a
  // member that was not read shows up.
  server.setVersionFile({.storeCheck = server::VersionFile::StoreCheck::UpdateRequired,
                         .storePage = "https://store.example/",
                         .automaticDownloadSize = -1,
                         .maintenance = {{Driver::kStartTime, Driver::kStartTime + 60, "Back soon"}},
                         .testers = {"10.0.0.1"}});

  ASSERT_EQ(fetch(server.versionBase()), Result::Ok);
  EXPECT_THAT(NNetworkMgr::getInstancePtr()->commandBase(), testing::StartsWith(server.origin()));
  EXPECT_THAT(file.patchBase, testing::StartsWith(server.origin()));
  EXPECT_EQ(file.storeCheck, CAppVersion::StoreCheck::UpdateRequired);
  EXPECT_EQ(file.oneStoreAddress, "https://store.example/");
  EXPECT_EQ(file.autoDownloadSize, -1);
  EXPECT_TRUE(file.maintenance.running);
  EXPECT_EQ(file.maintenance.text, "Back soon");
  EXPECT_TRUE(version.isQADevice());
}

TEST_F(VersionFile, MissingMembersKeepTheirDefaultsButTheAddress) {
  ASSERT_EQ(fetchText(R"({"qa": ["10.0.0.10"], "undercont": [false, [2000,1,1,0,0], [2100,1,1,0,0], "x"]})"),
            Result::Ok);
  EXPECT_EQ(asked, fmt::format("/static/1.2.3.aos?{}", Driver::kStartTime));
  EXPECT_EQ(NNetworkMgr::getInstancePtr()->commandBase(), "");
  EXPECT_EQ(file.patchBase, "undefined");
  EXPECT_EQ(file.autoDownloadSize, 1048576);
  EXPECT_FALSE(file.maintenance.running);
  EXPECT_FALSE(version.isQADevice());
}

TEST_F(VersionFile, MaintenanceCountsWholeLocalMinutes) {
  const auto json = *parseJson(R"({"undercont": [true, [2025,6,4,19,0], [2025,6,4,21,0], "x"]})");
  auto& clock = engine::Clock::instance();
  clock.setUtcOffset(9h);
  // At UTC+9 the start time is 21:00, the end of the period. Offset -7201 is a second before
  // 19:00; 59 is still within the minute 21:00 and counts; 60 is 21:01 and does not.
  for (const auto& [offset, running] : {std::pair{-7201, false}, {60, false}, {59, true}}) {
    clock.freezeAt(Driver::kStartTime + offset);
    // `running` is worked out while parsing, so each time needs a new parse.
    version.parsing(json);
    EXPECT_EQ(file.maintenance.running, running) << offset;
  }
}

TEST_F(VersionFile, FailuresHaveTheirCodes) {
  // No answer has been set yet, so the transfer fails; the next text arrives but is not JSON.
  EXPECT_EQ(fetch(web.base()), Result::TransferFailed);
  EXPECT_EQ(fetchText("<html>"), Result::Unreadable);

  // This address leads to the same server, but is not a loopback one, and so needs HTTPS.
  std::string base = web.base();
  EXPECT_EQ(fetch(base.replace(base.find("127.0.0.1"), 9, "0.0.0.0")), Result::TransferFailed);

  // Starts as Ok, so the check fails if the callback never runs.
  Result permission = Result::Ok;
  version.permission([&](Result result) { permission = result; });
  version.responsePermission(false);
  EXPECT_EQ(permission, Result::PermissionRefused);
}

}  // namespace
