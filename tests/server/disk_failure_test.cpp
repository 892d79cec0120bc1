#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "engine/core/clock.h"
#include "registry/result_code.h"
#include "server/local_server.h"
#include "support/engine/temp_dir.h"
#include "tests/server/wire_client.h"

namespace server {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// Until `emptyTheDisk`, no file of the process can grow: as good as a full disk, and it spares the others on the
/// machine.
void fillTheDisk() {
  signal(SIGXFSZ, SIG_IGN);
  const rlimit none{0, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &none);
}

/// So that the report can be written.
void emptyTheDisk() {
  const rlimit any{RLIM_INFINITY, RLIM_INFINITY};
  setrlimit(RLIMIT_FSIZE, &any);
}

struct DiskFailureTest : testing::Test {
  DiskFailureTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  ~DiskFailureTest() override { engine::Clock::instance().reset(); }
  DiskFailureTest(const DiskFailureTest&) = delete;
  DiskFailureTest& operator=(const DiskFailureTest&) = delete;
  TempDir folder;
};

TEST_F(DiskFailureTest, AFailedStartSaysWhatIsWrongAndLeavesNothingBehind) {
  const std::string inTheWay = folder.write("plain", "a file where a folder should be");
  EXPECT_THAT([&] { LocalServer server({fs::path{inTheWay} / "data"}); },
              ThrowsMessage<std::runtime_error>(AllOf(
                  HasSubstr("Corvane cannot make its data folder " + inTheWay + "/data"), HasSubstr("--data-dir"))));

  const fs::path fresh = folder.path() / "fresh";
  EXPECT_EXIT(
      {
        fillTheDisk();
        try {
          LocalServer server({fresh});
        } catch (const std::runtime_error& error) {
          emptyTheDisk();
          std::fprintf(stderr, "%s\n", error.what());
          std::exit(3);
        }
        std::exit(0);
      },
      testing::ExitedWithCode(3), "The disk is full, so Corvane cannot save its world in .*fresh\\. Free some space");
  EXPECT_FALSE(fs::exists(fresh));
}

TEST_F(DiskFailureTest, WritesThatFailAreRefusedAndTheServerGoesOn) {
  // On a clock that stands still, what only reads writes nothing, however slow the run.
  engine::Clock::instance().freezeAt(1'749'038'400);
  const fs::path data = folder.path() / "data";
  LocalServer server({data});
  WireClient ann{server.origin()};
  ASSERT_TRUE(ann.join("Ann"));
  ASSERT_EQ(ann.post("msg_list", ann.keys())[1], 0);  // So that its tables are made while they can be.
  // The log's index lives in memory, where a failing disk cannot turn it into a signal.
  EXPECT_FALSE(fs::exists(data / "server.db-shm"));

  EXPECT_EXIT(
      {
        fillTheDisk();
        WireClient bob{server.origin()};
        const bool joined = bob.join("Bob");
        const Json::Value refused = bob.post("join", R"({"serveruid":1,"id":"Cy","nick":"Cy"})");
        const Json::Value served = ann.post("userinfo_refresh", ann.keys());
        // A second on, a command of Ann's renews her ticket, which cannot be saved: what she asked for is still served.
        engine::Clock::instance().advance(std::chrono::seconds{1});
        const Json::Value listed = ann.post("msg_list", ann.keys());
        emptyTheDisk();
        std::fprintf(stderr, "joined %d, refused %d, served %d, listed %d\n", joined, refused[1].asInt(),
                     served[1].asInt(), listed[1].asInt());
        std::exit(0);
      },
      testing::ExitedWithCode(0),
      fmt::format("joined 0, refused {}, served 0, listed 0", static_cast<int>(ResultCode::DBFailed)));
}

}  // namespace
}  // namespace server
