/*
 * Exercises two parts of storage against real files in a temporary folder: file lookup over
 * several search paths, and a key-value store kept in a JSON file. The store tests write values
 * and reopen the path, in the same object or a second one, to see what reached the disk. Damage, a
 * killed write and a write that cannot succeed are provoked on purpose.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>

#include "engine/storage/files.h"
#include "engine/storage/key_value_store.h"
#include "support/engine/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

TEST(Files, TheFirstSearchPathThatHasAFileWins) {
  const TempDir dir;
  const std::string binary("old\0\r\n", 6);
  dir.write("base/ui/a.xml", binary);
  dir.write("base/ui/deep/b.xml", "b");
  dir.write("base/ui/c.png", "c");
  Files files({dir.file("base")});
  EXPECT_EQ(files.read("ui/a.xml"), binary);
  EXPECT_FALSE(files.exists("ui"));
  EXPECT_FALSE(files.read("missing"));

  files.addSearchPath(dir.file("patch"), Files::Priority::First);
  EXPECT_EQ(files.read("ui/a.xml"), binary);
  const std::string patched = dir.write("patch/ui/a.xml", "new");
  // The patched file appears only after the lookup above, so remembered paths are dropped before
  // the patch folder, now first, is expected to win.
  files.purgeCache();
  EXPECT_EQ(files.fullPath("ui/a.xml"), patched);
  EXPECT_EQ(files.read(patched), "new");
  EXPECT_THAT(files.list("ui", ".xml"), ElementsAre("ui/a.xml", "ui/deep/b.xml"));
}

class Store : public ::testing::Test {
 protected:
  Store() { store.open(path); }

  TempDir dir;
  std::string path = dir.file("settings.json");
  KeyValueStore store;
};

TEST_F(Store, ValuesSurviveInAFileThatOnlyTheOwnerReads) {
  const std::string awkward = "학교 \"quoted\"\n\xff";
  store.setString("name", awkward);
  store.setInt("id", int64_t{1} << 40);
  store.setBool("agreed", false);
  store.setFloat("volume", 0.1f);
  store.setInt("gone", 1);
  store.remove("gone");

  KeyValueStore next;
  next.open(path);
  EXPECT_EQ(next.getString("name"), awkward);
  EXPECT_EQ(next.getInt64("id"), int64_t{1} << 40);
  EXPECT_FALSE(next.getBool("agreed", true));
  EXPECT_EQ(next.getFloat("volume"), 0.1f);
  // The fallback is given for a missing key, for text and for a number too large for int.
  for (const char* key : {"gone", "name", "id"}) EXPECT_EQ(next.getInt(key, -1), -1) << key;
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Store, ADamagedFileLosesNothingThatWasSavedAndIsKeptUnderANameOfItsOwn) {
  const std::string damages[] = {"", R"({"device": "d-1", "school": "Ann", "b)", R"({"device": "d-1", "school": 7})",
                                 std::string("\0\x9f\xff\x01{\"dev\0", 10), std::string(5000, '[')};
  std::vector<std::string> copies;
  for (const std::string& damage : damages) {
    store.setString("device", "d-1");
    store.setString("school", "Ann");
    // Replaces the file behind the store's back; reopening has to notice it and bring both values
    // back.
    dir.write("settings.json", damage);
    store.open(path);
    EXPECT_EQ(store.getString("device"), "d-1") << damage.substr(0, 20);
    EXPECT_EQ(store.getString("school"), "Ann") << damage.substr(0, 20);
    EXPECT_TRUE(store.takeDamageNotice());
    EXPECT_FALSE(store.takeDamageNotice());
    // The names run from .damaged and .damaged-2 to .damaged-5, so no earlier copy is overwritten.
    copies.push_back(copies.empty() ? path + ".damaged" : fmt::format("{}.damaged-{}", path, copies.size() + 1));
    EXPECT_EQ(readFile(copies.back()), damage);

    KeyValueStore next;
    next.open(path);
    EXPECT_FALSE(next.takeDamageNotice());
    EXPECT_EQ(next.getString("device"), "d-1");
  }
}

TEST_F(Store, WhatADamagedFileStillHoldsIsRead) {
  // With no backup the values can come only from the damaged file: complete strings are read,
  // while the number, the broken escape and the unclosed text are dropped.
  std::filesystem::remove(path + ".backup");
  dir.write("settings.json", R"({"device": "d-1", "volume": 0.5, "name": "\u00e9", "bad": "\x", "cut": "abc)");
  store.open(path);
  EXPECT_EQ(store.getString("device"), "d-1");
  EXPECT_EQ(store.getString("name"), "\u00e9");
  for (const char* key : {"volume", "bad", "cut"}) EXPECT_FALSE(store.contains(key)) << key;
}

TEST_F(Store, AKillInTheMiddleOfAWriteLeavesTheOldContents) {
  store.setString("name", "old");
  const auto dieWhileWriting = [&] {
    const rlimit fileSize{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &fileSize);
    // A write past 4096 bytes raises SIGXFSZ, which is turned into a kill, so the 100,000
    // characters die partway. EXPECT_EXIT runs this in a child process, so the limit does not
    // touch the other tests.
    signal(SIGXFSZ, [](int) { raise(SIGKILL); });
    store.setString("name", std::string(100'000, 'x'));
  };
  EXPECT_EXIT(dieWhileWriting(), ::testing::KilledBySignal(SIGKILL), "");

  store.open(path);
  EXPECT_EQ(store.getString("name"), "old");
}

TEST_F(Store, AFailedWriteIsReportedAndRetried) {
  // A plain file stands where the folder should be, so the write fails until it is removed; the
  // value must still be held for the second flush.
  const std::string obstacle = dir.write("folder", "a file in the folder's place");
  store.open(dir.file("folder/settings.json"));
  store.setInt("level", 3);
  EXPECT_FALSE(store.flush());

  fs::remove(obstacle);
  EXPECT_TRUE(store.flush());
  store.open(dir.file("folder/settings.json"));
  EXPECT_EQ(store.getInt("level"), 3);
}

}  // namespace
}  // namespace engine
