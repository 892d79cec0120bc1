/*
 * Runs the folder, copy, checksum and delete helpers on real files in a temporary folder that is
 * made for each test and removed after it. Failure shows as a false result or a checksum of 0.
 */
#include "common/util/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "common/util/checksum.h"

namespace {

namespace fs = std::filesystem;

class FileSystem : public testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(mkdtemp(root_.data()), nullptr); }
  void TearDown() override { fs::remove_all(root_); }

  std::string write(const std::string& name, const std::string& bytes) {
    std::ofstream{root_ + name, std::ios::binary} << bytes;
    return root_ + name;
  }

  // mkdtemp() replaces the six X's in place, so after SetUp() this string names the real folder.
  std::string root_ = testing::TempDir() + "corvane-XXXXXX";
};

TEST_F(FileSystem, FoldersAreMadeOnTheWayAndOthersCannotWriteToThem) {
  // With a mask of 0 the system takes no permission away, so the check below sees the mode that
  // the function itself asks for. The mask belongs to the process and is put back at once.
  const mode_t mask = umask(0);
  EXPECT_TRUE(createDirectories(root_ + "/a", "/b/c..d/e.png"));
  umask(mask);
  // The last part of the path is taken as a file and not created, and the dots inside c..d are no
  // climb.
  EXPECT_TRUE(fs::is_empty(root_ + "/a/b/c..d"));
  EXPECT_EQ(fs::status(root_ + "/a/b").permissions() & (fs::perms::group_write | fs::perms::others_write),
            fs::perms::none);
  EXPECT_FALSE(createDirectories(write("/file", "x"), "/b/c.png"));
}

TEST_F(FileSystem, ALeadingSlashStaysUnderAnEmptyBase) {
  const auto home = fs::current_path();
  const std::string folder = fs::path{root_}.filename().string() + "-inside";
  fs::current_path(root_);
  const bool made = createDirectories("", "/" + folder + "/file.png");
  // The working folder belongs to the process too, so it is restored before any expectation is
  // checked.
  fs::current_path(home);
  EXPECT_TRUE(made);
  EXPECT_TRUE(fs::is_directory(root_ + "/" + folder));
  EXPECT_FALSE(fs::exists("/" + folder));
}

TEST_F(FileSystem, APathThatClimbsCreatesNothing) {
  // Backslashes count as separators here, and even x/.. is refused, though it would end at the
  // base. The base itself must not appear either.
  for (const auto* path : {"x/../../y/z", "x\\..\\y/z", "../y/z", "x/.."}) {
    EXPECT_FALSE(createDirectories(root_ + "/base/", path)) << path;
  }
  EXPECT_TRUE(fs::is_empty(root_));
}

TEST_F(FileSystem, ACopyHasTheChecksumOfItsSource) {
  std::string bytes;
  // A period of 251 does not line up with blocks of a power of two, so a misplaced block would
  // change the bytes.
  for (int index = 0; index < 100'000; ++index) bytes += static_cast<char>(index % 251);
  ASSERT_TRUE(copyFile(write("/source", bytes), root_ + "/copy"));
  EXPECT_EQ(getFileCRC(root_ + "/copy"), crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
  EXPECT_EQ(getFileCRC(root_ + "/missing"), 0u);
}

TEST_F(FileSystem, AFailedCopyIsReported) {
  EXPECT_FALSE(copyFile(root_ + "/missing", root_ + "/copy"));
  EXPECT_FALSE(copyFile(write("/empty", ""), root_ + "/copy"));
  // On Linux, /dev/full can be opened but refuses every write as if the disk were full.
  EXPECT_FALSE(copyFile(write("/source", "x"), "/dev/full"));
}

TEST_F(FileSystem, DeletingRemovesTheTreeButNotWhatItLinksTo) {
  ASSERT_TRUE(createDirectories(root_, "/tree/sub/file") && createDirectory(root_ + "/kept"));
  const auto kept = write("/kept/file", "x");
  // Following this link while deleting would take the kept file with it.
  fs::create_directory_symlink(root_ + "/kept", root_ + "/tree/sub/link");
  EXPECT_TRUE(deleteDirectory(root_ + "/tree"));
  EXPECT_FALSE(deleteDirectory(root_ + "/tree"));
  EXPECT_FALSE(deleteDirectory(kept));
  EXPECT_TRUE(fs::exists(kept));
}

TEST_F(FileSystem, AFailedRemovalIsReported) {
  ASSERT_TRUE(createDirectory(root_ + "/tree"));
  EXPECT_FALSE(deleteDirectory(root_ + "/tree/.")) << "not even the superuser can remove a folder by this name";
}

TEST(FileName, IsWhatFollowsTheLastDelimiter) {
  // The last delimiter is the equals sign of the query, not the slash; a name without a delimiter
  // comes back whole.
  EXPECT_EQ(getFileName("patch/get?a=1&file=table.pkg"), "table.pkg");
  EXPECT_EQ(getFileName("table.pkg"), "table.pkg");
}

}  // namespace
