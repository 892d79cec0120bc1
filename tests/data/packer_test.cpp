/*
 * Checks the package format and its place among the data files: NPacker serves members out of one
 * string, and NPackerMgr finds table.pkg on the search path and puts it ahead of loose files.
 * Packages are built by packageOf and then altered at known fields with setInteger. The manager is
 * shared by the whole process, so those tests rely on TemporaryContent to close its packages and
 * restore the search paths.
 */
#include "data/packer.h"

#include <gtest/gtest.h>

#include <climits>

#include "data_fixtures.h"
#include "engine/storage/files.h"

namespace {

using namespace data_fixtures;
using namespace std::string_literals;

std::optional<std::string> memberOf(std::string package, std::string_view name) {
  NPacker packer;
  packer.loadContents(std::move(package));
  return packer.getFile(name);
}

TEST(Packer, ServesMembersByExactNameAndTheLaterOfTwo) {
  const std::string large(100000, 'x');
  // Two members share the name "a"; the later one must win.
  const auto package = packageOf({{"a", "old"}, {"dir/b", large}, {"a", "new"}, {"empty", ""}});
  EXPECT_EQ(memberOf(package, "a"), "new");
  EXPECT_EQ(memberOf(package, "dir/b"), large);
  EXPECT_EQ(memberOf(package, "empty"), "");
  EXPECT_EQ(memberOf(package, "A"), std::nullopt);
}

TEST(Packer, ReadsGzipMembers) {
  const auto gzip = "\x1f\x8b\x08\0\0\0\0\0\0\x03\xcb\xc8\x04\0\xac\x2a\x93\xd8\x02\0\0\0"s;
  // Keeps the count and the single entry but swaps the member's data for a gzip stream. The offset
  // still fits and the unpacked size is 2 as before, so only the packed size has to be set.
  auto package = packageOf({{"a", "hi"}}).substr(0, 4 + kEntrySize) + gzip;
  setInteger(package, kPackedSize, static_cast<int32_t>(gzip.size()));
  EXPECT_EQ(memberOf(package, "a"), "hi");
}

TEST(Packer, AWrongNumberCutsPadsOrLosesTheMember) {
  // A wrong size that is still plausible cuts "hello" to "he" or pads it with two NULs; negative
  // or huge numbers lose the member, and so does an offset or packed size that does not fit the
  // data.
  const std::tuple<PackageField, int32_t, std::optional<std::string>> cases[] = {
      {kSize, 2, "he"},      {kSize, 7, "hello\0\0"s},   {kSize, -1, {}},        {kSize, INT_MAX, {}},
      {kOffset, -1, {}},     {kOffset, 1, {}},           {kOffset, INT_MAX, {}}, {kPackedSize, -1, {}},
      {kPackedSize, 9, {}},  {kPackedSize, INT_MAX, {}}, {kCount, 0, {}},        {kCount, -3, {}},
      {kCount, INT_MAX, {}},
  };
  for (const auto& [field, value, member] : cases) {
    // Built anew for each case, so exactly one integer is wrong at a time.
    auto package = packageOf({{"a", "hello"}});
    setInteger(package, field, value);
    EXPECT_EQ(memberOf(package, "a"), member) << "the integer at " << field << " is " << value;
  }
}

TEST(Packer, ANameEndsWithItsEntry) {
  const std::string name(256, 'n');
  // The whole 256-character name must match, and the numbers that describe the member must still
  // be read from their own place.
  EXPECT_EQ(memberOf(packageOf({{name, "text"}}), name), "text");
}

TEST(DataFiles, ThePackageBeatsLooseFilesWhileItIsOpen) {
  const TemporaryContent content;
  auto& packages = *NPackerMgr::getInstancePtr();
  EXPECT_FALSE(packages.loadPackages());

  content.write("table.pkg", packageOf({{"both", "packed"}}));
  content.write("both", "loose");
  content.write("only loose", "loose");
  content.write("empty", "");
  ASSERT_TRUE(packages.loadPackages());
  // The reader over the manager and the one opened on a list of folders must follow the same
  // rules.
  for (const DataFileReader& read : {DataFileReader{readDataFile}, openDataFiles({content.path()})}) {
    EXPECT_EQ(read("both"), "packed");
    EXPECT_EQ(read("only loose"), "loose");
    // An empty loose file counts as missing, while an empty member of a package is served as an
    // empty text.
    EXPECT_EQ(read("empty"), std::nullopt);
  }
  EXPECT_EQ(packages.getFileSize("both"), 6);

  packages.clearPackages();
  EXPECT_EQ(readDataFile("both"), "loose");
  EXPECT_EQ(packages.getFileSize("both"), 0);
}

TEST(DataFiles, APatchedPackageReplacesTheShippedOneAndBeatsPatchedLooseFiles) {
  const TemporaryContent content;
  content.write("table.pkg", packageOf({{"a", "shipped"}, {"b", "shipped"}}));
  content.write("patch/table.pkg", packageOf({{"a", "patched"}}));
  content.write("patch/a", "loose patch");
  content.write("patch/b", "loose patch");
  // The patch folder has to be on the search path before loadPackages looks for table.pkg.
  engine::Files::instance().addSearchPath(content.path("patch"), engine::Files::Priority::First);

  ASSERT_TRUE(NPackerMgr::getInstancePtr()->loadPackages());
  EXPECT_EQ(readDataFile("a"), "patched");
  // The shipped package has a "b" too but is not consulted, as the patched one takes its place as
  // a whole; so the loose patch answers.
  EXPECT_EQ(readDataFile("b"), "loose patch");
}

}  // namespace
