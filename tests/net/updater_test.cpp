/*
 * Drives the patch updater through whole runs against a stub web server, and once against the real
 * local server, and checks the exact events, the error string and the files on disk. A run reads
 * update.xml, leaves out entries that are unusable or already present, may ask before a large
 * download, then fetches each file into the download folder and places it under resources_cbt. A
 * test prepares the answers, starts the updater, waits for its work to finish and only then takes
 * the events.
 */
#include "net/connection/updater.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <semaphore>

#include "common/util/checksum.h"
#include "engine/core/game_thread.h"
#include "engine/storage/files.h"
#include "server/local_server.h"
#include "support/engine/driver.h"
#include "support/net/stub_web_server.h"

using namespace std::chrono_literals;
using enum UpdateEvent;
using testing::ElementsAre;

namespace {

// The checksum and size are worked out from the bytes given here, while the stub decides by the
// download name what it really sends. A test gets a damaged file by letting the two differ.
std::string entry(std::string_view name, std::string_view path, std::string_view download, const std::string& bytes) {
  std::istringstream stream{bytes};
  return fmt::format("<F><NAME>{}</NAME><PATH>{}</PATH><DOWNLOAD>{}</DOWNLOAD><CRC>{}</CRC><SIZE>{}</SIZE></F>", name,
                     path, download, getFileCRC(stream), bytes.size());
}

/// A file whose contents are its name.
std::string entry(const std::string& name) {
  return entry(name, "data/" + name, name, name);
}

// Holds an updater and a stub server, and turns a run into a list of events. Unless a test sets a
// limit, the updater downloads without asking.
class Patcher : public testing::Test {
 protected:
  /// What each request for a file gets in turn; nothing is a lost connection. After those it gets its name.
  using Mishaps = std::map<std::string, std::deque<std::optional<std::string>>>;

  Patcher() { updater.setAutoDownloadSize(Updater::kNeverAsk); }

  void serve(const std::string& list, Mishaps mishaps = {}) {
    // The list is queued like any other answer and served once per call, so every run needs its
    // own serve().
    mishaps["update.xml"] = {list};
    web.respondWith([mishaps](const StubWebServer::Request& request) mutable -> std::optional<StubWebServer::Response> {
      std::optional body = request.path.substr(1);
      // Looking up a file without mishaps adds an empty queue, and the body stays the file's name,
      // which is just what entry(name) describes. The lambda is mutable because each answer is
      // used up.
      if (auto& queue = mishaps[*body]; !queue.empty()) {
        body = queue.front();
        queue.pop_front();
      }
      if (!body) return std::nullopt;
      return StubWebServer::Response{.body = *body};
    });
  }

  std::vector<UpdateEvent> update(const std::string& entries, Mishaps mishaps = {}) {
    serve("<UPDATE>" + entries + "</UPDATE>", std::move(mishaps));
    // Drops what an earlier run left behind, so that the events returned belong to this one.
    updater.clear();
    updater.startUpdate(web.base(), false);
    return events();
  }

  std::vector<UpdateEvent> events() {
    // The events are read only after the work is done, so the loop may stop at the first None.
    engine::game_thread::waitForPendingWork(30s);
    std::vector<UpdateEvent> events;
    for (auto event = updater.popEvent(); event != None; event = updater.popEvent()) events.push_back(event);
    return events;
  }

  std::vector<std::string> writtenFiles() const {
    std::vector<std::string> files;
    for (const auto& file : std::filesystem::recursive_directory_iterator{home}) {
      if (file.is_regular_file()) files.push_back(file.path().lexically_relative(home));
    }
    // Directories are walked in no fixed order, so the names are sorted to be comparable.
    std::ranges::sort(files);
    return files;
  }

  // Members are built in this order and destroyed in reverse: the driver is there before the path
  // is asked for, and the updater goes before the server it downloads from.
  Driver driver;
  const std::filesystem::path home = engine::Files::instance().writablePath();
  StubWebServer web;
  Updater updater;
};

TEST_F(Patcher, TheLocalServersPatchReplacesAFileInUseOnce) {
  const std::string path = "jsondata/DefaultMode.json";
  server::LocalServer server{{.dataDir = home / "server"}};
  // Reading the file before the patch makes sure that the later read returns the new contents and
  // not remembered old ones.
  ASSERT_TRUE(engine::Files::instance().read(path));
  server.patches().put(path, "patched");
  server.patches().writeList();

  updater.startUpdate(server.origin() + "/patch/", false);
  EXPECT_THAT(events(), ElementsAre(Started, ListRead, Finished));
  EXPECT_EQ(engine::Files::instance().read(path), "patched");
  EXPECT_EQ(updater.filePercent(), 100);
  for (const char* folder : {"download", "resources_cbt", "resources_cbt/jsondata"}) {
    using std::filesystem::perms;
    EXPECT_EQ(status(home / folder).permissions() & (perms::group_write | perms::others_write), perms::none);
  }

  // The list is unchanged and the file now matches it, so the second run has nothing to fetch.
  updater.startUpdate(server.origin() + "/patch/", false);
  EXPECT_THAT(events(), ElementsAre(Started, ListRead, Finished));
  EXPECT_EQ(updater.getDownloadSize(), 0u);
}

TEST_F(Patcher, ABadListIsAnError) {
  // An empty answer counts as a failed download, while broken XML and a wrong root element count
  // as an unreadable list.
  const std::pair<const char*, const char*> cases[] = {
      {"", "ERR_DOWNLOAD_UPDATE"}, {"<UPDATE><F></UPDATE>", "ERR_READ_UPDATE"}, {"<html/>", "ERR_READ_UPDATE"}};
  for (const auto& [list, error] : cases) {
    serve(list);
    updater.startUpdate(web.base(), false);
    EXPECT_THAT(events(), ElementsAre(Started, Error)) << list;
    EXPECT_EQ(updater.getLastErrorString(), error) << list;
  }
  EXPECT_THAT(update(""), ElementsAre(Started, ListRead, Finished));
}

TEST_F(Patcher, PlainHttpIsOnlyForLoopback) {
  // This address leads to the same server, but is not a loopback one.
  serve("<UPDATE/>");
  std::string base = web.base();
  // Only the nine characters of the host are swapped, so the rest of the base still leads to the
  // stub. The run fails before any list is read.
  updater.startUpdate(base.replace(base.find("127.0.0.1"), 9, "0.0.0.0"), false);
  EXPECT_THAT(events(), ElementsAre(Started, Error));
  EXPECT_EQ(updater.getLastErrorString(), "ERR_CONNECT_UPDATE");
}

TEST_F(Patcher, IncompleteAndEscapingEntriesAreSkipped) {
  const std::string outside = home / "outside";
  // First come entries with an empty field, then ones that leave the folder through dots,
  // backslashes or absolute paths. The stub does serve x for the escaping ones, so only the
  // skipping keeps them off the disk.
  const std::string entries = entry("", "a", "x", "x") + entry("a", "", "x", "x") + entry("a", "a", "", "x") +
                              entry("a", "a", "x", "") + entry("../a", "a", "x", "x") + entry("a", "../a", "x", "x") +
                              entry("a", "b\\..\\..\\a", "x", "x") + entry("a", outside, "x", "x") +
                              entry(outside, "a", "x", "x") + entry("a", "\\a", "x", "x") + entry("good");
  EXPECT_THAT(update(entries), ElementsAre(Started, ListRead, Finished));
  EXPECT_THAT(writtenFiles(), ElementsAre("resources_cbt/data/good"));
}

TEST_F(Patcher, OnlyADownloadAboveTheAutomaticSizeAsks) {
  updater.setAutoDownloadSize(4);
  // Four bytes with a limit of 4 do not ask; the 2 + 3 = 5 bytes of the next list do.
  EXPECT_THAT(update(entry("four")), ElementsAre(Started, ListRead, Finished));
  EXPECT_THAT(update(entry("aa") + entry("bbb")), ElementsAre(Started, ListRead, ConfirmationNeeded));
  EXPECT_EQ(updater.getDownloadSize(), 5u);
  EXPECT_FALSE(engine::Files::instance().exists("data/aa"));

  // The run goes on from where it stopped, so neither Started nor ListRead comes again.
  updater.beginDownload();
  EXPECT_THAT(events(), ElementsAre(Finished));
  EXPECT_EQ(engine::Files::instance().read("data/bbb"), "bbb");

  serve("<UPDATE>" + entry("forced") + "</UPDATE>");
  // The second argument forces the download: 6 bytes are above the limit of 4, yet nothing is
  // asked.
  updater.startUpdate(web.base(), true);
  EXPECT_THAT(events(), ElementsAre(Started, ListRead, Finished));
}

TEST_F(Patcher, SizesThatWouldWrapStillAskAndAFileOfAnotherLengthIsRefused) {
  updater.setAutoDownloadSize(100);
  const auto sized = [](std::string_view name, uint64_t size) {
    std::istringstream bytes{std::string{name}};
    return fmt::format(
        "<F><NAME>{0}</NAME><PATH>data/{0}</PATH><DOWNLOAD>{0}</DOWNLOAD><CRC>{1}</CRC>"
        "<SIZE>{2}</SIZE></F>",
        name, getFileCRC(bytes), size);
  };
  // In 32 bits the sum would wrap to 9, which is below the limit of 100 and would start the
  // download unasked.
  EXPECT_THAT(update(sized("a", 4'294'967'295) + sized("b", 10)), ElementsAre(Started, ListRead, ConfirmationNeeded));
  EXPECT_EQ(updater.getDownloadSize(), 4'294'967'305U);

  // The checksum fits the two bytes sent but the size says 3, so each of the three tries ends in
  // an error.
  EXPECT_THAT(update(sized("ab", 3)), ElementsAre(Started, ListRead, Error, Error, Error));
  EXPECT_EQ(updater.getLastErrorString(), "ERR_DOWNLOAD_FILE_CRC");
  EXPECT_FALSE(engine::Files::instance().exists("data/ab"));
}

TEST_F(Patcher, AFileHasThreeTriesAndARetryTakesWhatIsLeft) {
  const std::string entries = entry("a") + entry("b") + entry("c");
  // File a is lost twice and arrives on its third try. File b is lost three times, which gives a
  // single error and ends the run before c is started.
  EXPECT_THAT(update(entries, {{"a", {{}, {}}}, {"b", {{}, {}, {}}}}), ElementsAre(Started, ListRead, Error));
  EXPECT_EQ(updater.getLastErrorString(), "ERR_CONNECT_FILE");
  EXPECT_EQ(updater.currentFile(), "b");
  EXPECT_EQ(updater.filesStarted(), 2);

  EXPECT_THAT(update(entries), ElementsAre(Started, ListRead, Finished));
  // File a is already in place, so only b and c are left.
  EXPECT_EQ(updater.fileTotal(), 2);
}

TEST_F(Patcher, DamageIsReportedAtOnceAndStandsAfterAGoodTry) {
  // The first answer for a is damaged and reported at once, and the second is good and gets
  // written. The run still ends without Finished, and b is not written.
  EXPECT_THAT(update(entry("a") + entry("b"), {{"a", {"damaged"}}}), ElementsAre(Started, ListRead, Error));
  EXPECT_EQ(updater.getLastErrorString(), "ERR_DOWNLOAD_FILE_CRC");
  EXPECT_THAT(writtenFiles(), ElementsAre("resources_cbt/data/a"));
}

TEST_F(Patcher, AFileThatCannotBeWrittenIsAnErrorAndLeavesNothingBehind) {
  // A folder that is not empty stands where the file should go, so the download succeeds but
  // putting it in place fails on every try.
  std::filesystem::create_directories(home / "resources_cbt/data/a/in_the_way");
  EXPECT_THAT(update(entry("a")), ElementsAre(Started, ListRead, Error, Error, Error));
  EXPECT_EQ(updater.getLastErrorString(), "ERR_UPDATE_FILE");
  EXPECT_THAT(writtenFiles(), ElementsAre("download/a"));

  // The name is also the file's place in the download folder, and no folder called "no" exists
  // there, so the file cannot even be created.
  update(entry("no/folder", "b", "x", "x"));
  EXPECT_EQ(updater.getLastErrorString(), "ERR_CREATE_FILE");
}

TEST_F(Patcher, ClearingEndsADownloadThatHangs) {
  // The first semaphore tells the test that the file has been requested; the second holds the
  // answer back until the updater has been cleared. Without the first, the clear might come before
  // the download has begun.
  std::binary_semaphore asked{0};
  std::binary_semaphore released{0};
  web.respondWith([&](const StubWebServer::Request& request) {
    if (request.path != "/update.xml") {
      asked.release();
      released.acquire();
    }
    return StubWebServer::Response{.body = "<UPDATE>" + entry("a") + "</UPDATE>"};
  });
  updater.startUpdate(web.base(), false);
  asked.acquire();
  updater.clear();
  // The handler has to be let go before the wait in events(), or the stub would stay stuck in it.
  released.release();

  // Clearing also drops the events from before the hang, so not even Started is left.
  EXPECT_THAT(events(), testing::IsEmpty());
  EXPECT_THAT(update(entry("a")), ElementsAre(Started, ListRead, Finished));
}

}  // namespace
