/*
 * Damages the starter tables and their package at random and checks that loading stays within
 * bounds: a bad row costs only itself, damaged tables still answer queries, and a damaged package
 * never serves foreign bytes. The fixture reads the tables as loose files and the package as one
 * string, and each test spoils copies of them. Before that, the undamaged package is compared with
 * the loose files, since the package test takes the loose texts as the truth.
 */
#include <gmock/gmock.h>

#include <climits>
#include <random>

#include "data/cells.h"
#include "data/packer.h"
#include "data/records/character.h"
#include "data/records/guild.h"
#include "data/records/skills.h"
#include "data/string_table.h"
#include "data/table_catalogue.h"
#include "data/table_file.h"
#include "data_fixtures.h"
#include "engine/core/diagnostics.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace {

using namespace data_fixtures;

/// The starter tables, as loose files, and seeded ways to damage them.
class StarterFiles : public testing::Test {
 protected:
  // The threshold is raised because damaged input is the normal case here; TearDown puts it back
  // to Info for the other tests.
  void SetUp() override {
    engine::log::setThreshold(engine::log::Level::Error);
    for (const auto& path : engine::Files::instance().list("jsondata", ".csv")) {
      loose[path] = engine::Files::instance().read(path).value();
    }
    // Without this check an empty listing would leave the loops over the files with nothing to
    // test.
    ASSERT_GE(loose.size(), kTableCount);
    package = engine::Files::instance().read(kTablePackage).value();
  }

  void TearDown() override { engine::log::setThreshold(engine::log::Level::Info); }

  FileTexts loose;
  std::string package;
};

/// The same, damaged by a generator of each seed.
class DamagedStarterFiles : public StarterFiles, public testing::WithParamInterface<uint32_t> {
 protected:
  // The limit must not be 0, since the remainder would be undefined.
  std::size_t below(std::size_t limit) { return generator() % limit; }

  /// Flips a byte, or inserts a separator or an extreme number.
  void spoil(std::string& text) {
    constexpr std::string_view kInsertions[] = {
        ",",    "\"",  "/", ";", ":", "##", "\r", "-", "2147483647", ",-2147483648,", "99999999999999999999",
        "3e38", ",-1,"};
    if (text.empty()) return;
    if (below(2) == 0) {
      // The mask runs from 1 to 255 and is never 0, so the byte is certain to change.
      text[below(text.size())] ^= static_cast<char>(1 + below(255));
    } else {
      text.insert(below(text.size()), kInsertions[below(std::size(kInsertions))]);
    }
  }

  // The standard fixes the output of mt19937 for a seed, and each test gets a fresh fixture, so a
  // failing seed can be run again with the same damage.
  std::mt19937 generator{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(Seeds, DamagedStarterFiles, testing::Values(20240611U, 7U, 4099U, 918273U));

// The ids stay in the order of the table, so comparing two results also compares the order of
// their rows.
std::vector<uint32_t> idsOf(const TableSource& source, const DataFileReader& files) {
  const auto table = source.load(files, source.file, source.hardFile);
  std::vector<uint32_t> ids;
  for (std::size_t index = 0; index < table->size(); ++index) ids.push_back(table->row(index).id);
  return ids;
}

TEST_F(StarterFiles, ThePackageAndTheLooseFilesGiveTheSameTables) {
  NPacker packer;
  packer.loadContents(package);
  const DataFileReader packed = [&packer](std::string_view path) { return packer.getFile(path); };
  const DataFileReader unpacked = [](std::string_view path) { return engine::Files::instance().read(path); };

  // Each table is read by the same code from the same bytes, so it is the same table when the bytes are.
  std::vector<std::string> tableFiles{std::string{NStringTable::kFile}};
  for (const TableSource& source : tableCatalogue()) {
    for (const std::string_view file : {source.file, source.hardFile}) {
      if (!file.empty()) tableFiles.emplace_back(file);
    }
  }
  for (const std::string& file : tableFiles) {
    const auto member = packed(file);
    ASSERT_TRUE(member) << file << " is not in the package";
    // Compared inside EXPECT_TRUE so that a failure prints the file's name and not two whole
    // tables.
    EXPECT_TRUE(member == unpacked(file)) << file;
  }
  // The art builder's lists are only ever loose, so a data file need not be packed; but what is packed is current.
  for (const char* folder : {"jsondata", "stagedata"}) {
    for (const std::string& file : engine::Files::instance().list(folder, "")) {
      const auto member = packed(file);
      EXPECT_TRUE(!member || member == unpacked(file)) << file;
    }
  }
  for (const TableSource& source : tableCatalogue()) {
    EXPECT_EQ(idsOf(source, packed), idsOf(source, unpacked)) << source.file;
  }
}

TEST_P(DamagedStarterFiles, ASpoiltRowLosesOnlyItself) {
  for (const TableSource& source : tableCatalogue()) {
    for (const std::string_view name : {source.file, source.hardFile}) {
      if (name.empty()) continue;
      const std::string file{name};
      const auto lines = cell::split(std::string{csv::trim_right(loose.at(file), "\n")}, "\n");
      // The first three lines are the header, so a file needs a fourth one to have a row to spoil.
      if (lines.size() <= 3) continue;
      for (int round = 0; round < 4; ++round) {
        const std::size_t victim = 3 + below(lines.size() - 3);
        std::string row = lines[victim];
        for (int blow = 0; blow < 4; ++blow) spoil(row);
        // Line ends and a leading comma end a table by design.
        std::erase_if(row, [](char character) { return character == '\n' || character == '\0'; });
        // Such a row would end the table early and take the rows after it along.
        if (row.empty() || row.front() == ',') continue;

        std::string without;
        std::string spoilt;
        for (std::size_t line = 0; line < lines.size(); ++line) {
          if (line != victim) without += lines[line] + '\n';
          spoilt += (line == victim ? row : lines[line]) + '\n';
        }
        // Each reader knows this one file alone, so the other file of the same source adds no ids
        // to either side.
        auto others = idsOf(source, readerOf({{file, without}}));
        auto survivors = idsOf(source, readerOf({{file, spoilt}}));
        std::ranges::sort(others);
        std::ranges::sort(survivors);
        // The spoilt row may still load, even under a different id, so the survivors may be more
        // than the others but must contain them all. std::ranges::includes needs both sides
        // sorted.
        EXPECT_TRUE(std::ranges::includes(survivors, others)) << file << ": " << row;
      }
    }
  }
}

TEST_P(DamagedStarterFiles, DamagedTablesLoadAndAnswer) {
  const TemporaryContent strings;
  for (int round = 0; round < 20; ++round) {
    // Each round starts from a fresh copy, so damage does not pile up from one round to the next.
    FileTexts damaged = loose;
    for (auto& [path, text] : damaged) {
      for (int blow = 0; blow < 30; ++blow) spoil(text);
      if (below(3) == 0) text.resize(below(text.size()));
    }
    // The string table reloads through the game's own files and not through a DataFileReader, so
    // its text goes to the temporary folder. This has to happen before the texts are moved into
    // the reader below.
    strings.write(std::string{NStringTable::kFile}, damaged.at(std::string{NStringTable::kFile}));
    NStringTable::getInstance()->reload();
    std::ignore = NStringTable::getInstance()->probe("STRING_OK");

    const DataFileReader files = readerOf(std::move(damaged));
    std::vector<DataCharacter> characters;
    EXPECT_TRUE(readTable<DataCharacter>(files, DataCharacter::kFile, characters));

    TableSet tables;
    tables.load(files);
    // The ranges here and below go past both ends on purpose: lookups must cope with negative,
    // missing and extreme keys, whatever the damaged tables hold.
    for (int grade = -1; grade < 12; ++grade) EXPECT_GE(tables.GetGradeMaxLevel(grade), 0);
    // A skill's chain must not come back empty, even when the cells that link it to others are
    // damaged.
    for (const DataSkill& skill : tables.all<DataSkill>()) EXPECT_FALSE(tables.skillChain(skill.id).empty());
    for (int layer = -1; layer <= 3; ++layer) std::ignore = tables.guildMarkParts(layer);
    for (const int score : {INT_MIN, 0, 1500, INT_MAX}) {
      for (const int rank : {INT_MIN, 0, 1, 100, INT_MAX}) std::ignore = tables.GetArenaTierData(score, rank);
    }
    for (const DataGuildSkillLv& skill : tables.all<DataGuildSkillLv>()) {
      for (const int level : {INT_MIN, -1, 0, 1, 12, INT_MAX})
        std::ignore = tables.GetGuildSkillLvData(skill.id, level);
    }
    for (const bool hard : {false, true}) std::ignore = tables.chapterRewards(hard).size();
    // Loading must not swallow the damage: at least one diagnostic has to be there in every round.
    EXPECT_THAT(engine::diagnostics::take(), testing::Not(testing::IsEmpty()));
  }
}

TEST_P(DamagedStarterFiles, ADamagedPackageServesOnlyTheBytesOfItsMembers) {
  // Not 0: as an offset it names the first member, and nothing in the format could tell.
  constexpr int32_t kExtremes[] = {INT_MIN, -1, 1, 70000, INT_MAX - 1, INT_MAX};
  int served = 0;
  int lost = 0;
  for (int round = 0; round < 60; ++round) {
    std::string damaged = package;
    for (int blow = 0; blow < 10; ++blow) {
      // Picks one of three adjacent 4-byte integers, starting at kOffset, in one of the first
      // loose.size() entries.
      const std::size_t field = kOffset + 4 * below(3) + kEntrySize * below(loose.size());
      // Only about one blow in fifty hits the member count, because a wrong count can lose every
      // member at once and leave nothing to compare.
      setInteger(damaged, below(50) == 0 ? std::size_t{kCount} : field, kExtremes[below(std::size(kExtremes))]);
      // This byte may lie anywhere, also in a member's packed data; such a member must be refused
      // or still unpack to the right text.
      damaged[below(damaged.size())] ^= static_cast<char>(1 + below(255));
    }
    if (below(3) == 0) damaged.resize(below(damaged.size()));

    NPacker packer;
    packer.loadContents(std::move(damaged));
    for (const auto& [path, text] : loose) {
      const auto member = packer.getFile(path);
      // The conditional yields the counter itself, so one increment serves both outcomes.
      ++(member ? served : lost);
      if (!member) continue;
      std::string expected = text;
      // The size in the entry may be damaged too, and then cuts the member or pads it with NULs;
      // resize does the same to the loose text.
      expected.resize(static_cast<std::size_t>(packer.getFileSize(path)));
      EXPECT_TRUE(*member == expected) << path << " in round " << round;
    }
  }
  // Both outcomes must occur, or the comparison above would have passed without testing anything.
  EXPECT_GT(served, 0);
  EXPECT_GT(lost, 0);
}

}  // namespace
