/*
 * Loads the catalogue's tables into slots by TableId and answers look-ups by id, level, grade or
 * score. Untyped look-ups build on each other: `rowsOf` finds the run of an id, `firstRow` takes
 * its first row, and `requiredRow` also reports a miss. The typed templates of the header cast
 * their results. Two structures are derived from loaded rows, the levels of each grade and the
 * guild icons by layer, so they are built after the tables. The icon lists point into their
 * table's rows and must be rebuilt whenever it is replaced.
 */
#include "data/table_set.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <ranges>

#include "data/records/arena.h"
#include "data/records/cards.h"
#include "data/records/grades.h"
#include "data/records/guild.h"
#include "data/records/skills.h"
#include "data/records/stages.h"
#include "data/table_catalogue.h"
#include "engine/core/diagnostics.h"

namespace {

/// The grades above this one continue its count of levels.
constexpr int kLastOwnCountGrade = 6;

void reportMissingRow(TableId kind, RowId id) {
  using engine::diagnostics::Kind;
  // A kind out of range has the index `kTableCount`, one past the last catalogue entry, so it must
  // not be used as an index.
  const std::string_view file = kind.index < kTableCount ? tableCatalogue()[kind.index].file : "an unknown table";
  engine::diagnostics::report(kind == MapTable::MessagePopup ? Kind::Message : Kind::Data, file,
                              fmt::format("no row {}", id.value));
}

struct GradeKey {
  MapTable kind;
  uint32_t id;
};

GradeKey gradeKey(CardKind kind, uint32_t cardId, int grade) {
  switch (kind) {
    case CardKind::Character: return {MapTable::CharacterGrade, gradeRowId(cardId, grade)};
    case CardKind::Equipment: return {MapTable::ItemGrade, gradeRowId(cardId, grade)};
    default: return {MapTable::CharacterGrade, DataCharGrade::kFallbackId};
  }
}

// Adds in 64 bits and clamps, so that large experience totals stop at the limit instead of
// overflowing: 2000000000 + 500000000 gives 2147483647.
int32_t saturatedSum(int32_t a, int32_t b) {
  using Limits = std::numeric_limits<int32_t>;
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

bool holdsByRank(const DataArenaTier& tier, int score, int rank) {
  return tier.rankLimit != DataArenaTier::kNoLimit && rank <= tier.rankLimit && score >= tier.minScore;
}

// A tier without a maximum score is open-ended only if it has no rank limit either. With a rank
// limit it can be reached by rank alone, so a high score does not suffice here.
bool holdsByScore(const DataArenaTier& tier, int score) {
  if (score < tier.minScore) return false;
  if (tier.maxScore == DataArenaTier::kNoLimit) return tier.rankLimit == DataArenaTier::kNoLimit;
  return score <= tier.maxScore;
}

}  // namespace

void TableSet::load(const DataFileReader& files) {
  for (const TableSource& source : tableCatalogue()) {
    tables_[source.table.index] = source.load(files, source.file, source.hardFile);
  }
  // Both steps read tables filled by the loop above.
  SetGradeLevelExp();
  LoadNormalData();
}

void TableSet::reload(MapTable kind, const DataFileReader& files) {
  const std::size_t index = TableId{kind}.index;
  if (index >= kTableCount) return;
  const TableSource& source = tableCatalogue()[index];
  tables_[index] = source.load(files, source.file, {});
  // The layer lists still point to the icons just destroyed, so they are rebuilt before anyone can
  // look them up.
  if (kind == MapTable::GuildIcon) LoadNormalData();
}

void TableSet::Clear() {
  guildMarkParts_ = {};
  tables_ = {};
}

const Table* TableSet::table(TableId kind) const {
  return kind.index < kTableCount ? tables_[kind.index].get() : nullptr;
}

std::size_t TableSet::rowCount(TableId kind) const {
  return table(kind) ? table(kind)->size() : 0;
}

// A table that is not loaded gives an empty run at 0, which `GetMultData` can cut even from an
// empty span.
Table::Run TableSet::rowsOf(TableId kind, RowId id) const {
  return table(kind) ? table(kind)->rowsOf(id.value) : Table::Run{};
}

const DataBase* TableSet::firstRow(TableId kind, RowId id) const {
  const Table::Run run = rowsOf(kind, id);
  return run.count > 0 ? &table(kind)->row(run.first) : nullptr;
}

const DataBase* TableSet::requiredRow(TableId kind, RowId id) const {
  const DataBase* row = firstRow(kind, id);
  if (!row) reportMissingRow(kind, id);
  return row;
}

const DataBase* TableSet::GetNormalData(MapTable kind, RowId id) const {
  return requiredRow(kind, id);
}

const DataBase* TableSet::GetMultFirstData(MultiTable kind, RowId id) const {
  return requiredRow(kind, id);
}

void TableSet::GetMultData(MultiTable kind, RowId id, std::vector<const DataBase*>& records) const {
  const Table::Run run = rowsOf(kind, id);
  for (std::size_t offset = 0; offset < run.count; ++offset) records.push_back(&table(kind)->row(run.first + offset));
}

const DataGrade& TableSet::gradeRow(CardKind kind, uint32_t cardId, int grade) const {
  static const DataGrade kZeros{};
  const GradeKey key = gradeKey(kind, cardId, grade);
  const DataBase* row = requiredRow(key.kind, key.id);
  return row ? static_cast<const DataGrade&>(*row) : kZeros;
}

const DataGrade* TableSet::probeGradeRow(CardKind kind, uint32_t cardId, int grade) const {
  const GradeKey key = gradeKey(kind, cardId, grade);
  return static_cast<const DataGrade*>(firstRow(key.kind, key.id));
}

void TableSet::SetGradeLevelExp() {
  // Entry 0 is a placeholder, so that a grade is its own index.
  gradeLevels_.assign(1, {});
  // A grade counts as present when it has a row for level 2; the first grade without one ends the
  // list, even if later grades have rows.
  for (int grade = 1; probe<DataLevelTable>(levelRowId(grade, 2)); ++grade) {
    sGradeLevelExp& entry = gradeLevels_.emplace_back(sGradeLevelExp{grade, 0, 1, {sLevelExp{}}});
    // The row of a level holds the experience needed to get there from the level below. With 100
    // for level 2 and 150 for level 3, level 1 spans 0 to 100, level 2 spans 100 to 250, and the
    // grade ends with `maxLevel` 3 and `totalExp` 250.
    while (const auto* next = probe<DataLevelTable>(levelRowId(grade, entry.maxLevel + 1))) {
      const int32_t endExp = saturatedSum(entry.totalExp, next->levelExp);
      entry.levels.push_back({entry.maxLevel, entry.totalExp, endExp});
      entry.totalExp = endExp;
      ++entry.maxLevel;
    }
  }
}

const sGradeLevelExp& TableSet::gradeLevels(int grade) const {
  static const sGradeLevelExp kNoLevels;
  return grade >= 0 && grade < std::ssize(gradeLevels_) ? gradeLevels_[static_cast<std::size_t>(grade)] : kNoLevels;
}

int32_t TableSet::GetGradeMaxLevel(int grade) const {
  const int32_t ownLevels = gradeLevels(grade).maxLevel;
  return ownLevels == 0 ? 0 : GetHalfOverLevel(grade) + ownLevels;
}

int32_t TableSet::GetHalfOverLevel(int grade) const {
  int32_t levels = 0;
  // Each grade's level 1 is shown as the same number as the top level of the grade before, hence
  // the minus 1. If grade 6 has 10 levels and grade 7 has 5, grade 7 adds 9 and shows 10 to 14.
  // The bound on the size keeps grades that are not loaded, with a `maxLevel` of 0, from each
  // taking 1 away.
  for (int lower = kLastOwnCountGrade; lower < grade && lower < std::ssize(gradeLevels_); ++lower) {
    levels += gradeLevels(lower).maxLevel - 1;
  }
  return levels;
}

std::vector<const DataSkill*> TableSet::skillChain(RowId skillId) const {
  std::vector<const DataSkill*> chain;
  const auto* skill = probe<DataSkill>(skillId);
  // Comparing row addresses stops a chain that loops: A, B, A gives A and B. A missing first skill
  // gives an empty chain without a report, while a missing follow-up is reported.
  while (skill && std::ranges::find(chain, skill) == chain.end()) {
    chain.push_back(skill);
    skill = skill->nextSkillId == 0 ? nullptr : GetNormalData<DataSkill>(skill->nextSkillId);
  }
  return chain;
}

const DataGuildSkillLv* TableSet::GetGuildSkillLvData(RowId skillId, int level) const {
  return probeLevel<DataGuildSkillLv>(skillId, level);
}

const DataArenaTier* TableSet::GetArenaTierData(int score, int rank) const {
  const auto tiers = all<DataArenaTier>();
  // Tiers are in ascending order of id, so walking backwards tries the highest id first. Rank goes
  // before score, so a player within a rank limit gets that tier even when a plain score tier fits
  // too.
  for (const DataArenaTier& tier : tiers | std::views::reverse) {
    if (holdsByRank(tier, score, rank)) return &tier;
  }
  for (const DataArenaTier& tier : tiers) {
    if (holdsByScore(tier, score)) return &tier;
  }
  return nullptr;
}

void TableSet::LoadNormalData() {
  guildMarkParts_ = {};
  for (const DataGuildIcon& icon : all<DataGuildIcon>()) {
    const auto layer = static_cast<std::size_t>(icon.iconValue);
    // Icons whose value is not 0, 1 or 2 are left out; a negative one turns into a huge index and
    // fails the same test.
    if (layer < guildMarkParts_.size()) guildMarkParts_[layer].push_back(&icon);
  }
}

std::span<const DataGuildIcon* const> TableSet::guildMarkParts(int layer) const {
  // A negative layer becomes a huge index too, and so gives an empty span.
  const auto index = static_cast<std::size_t>(layer);
  if (index >= guildMarkParts_.size()) return {};
  return guildMarkParts_[index];
}

std::span<const DataChapterReward> TableSet::chapterRewards(bool hard) const {
  // Names the table explicitly because both hold the same record type, which can name only one of
  // them as its own.
  return rowsAs<DataChapterReward>(hard ? ListTable::ChapterRewardHard : ListTable::ChapterReward);
}
