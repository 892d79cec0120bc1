#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

#include "data/data_files.h"
#include "data/table.h"
#include "data/table_kinds.h"

struct DataArenaTier;
struct DataChapterReward;
struct DataGrade;
struct DataGuildIcon;
struct DataGuildSkillLv;
struct DataSkill;
enum class CardKind : int32_t;

/// The id of a row, from any integer or enum.
struct RowId {
  template <class T>
  requires std::integral<T> || std::is_enum_v<T>
  constexpr RowId(T id) : value{static_cast<uint32_t>(id)} {}

  uint32_t value;
};

template <class Record>
concept MapRecord = std::same_as<decltype(Record::kTable), const MapTable>;
template <class Record>
concept MultiRecord = std::same_as<decltype(Record::kTable), const MultiTable>;

/// One level of a card grade. Experience is counted from the grade's level 1.
struct sLevelExp {
  int32_t level = 0;
  int32_t startExp = 0;
  int32_t endExp = 0;  ///< Reaches the next level.
};

/// The levels of a card grade.
struct sGradeLevelExp {
  int32_t grade = 0;
  int32_t totalExp = 0;  ///< From level 1 to the highest.
  int32_t maxLevel = 0;
  std::vector<sLevelExp> levels;  ///< By level, from 1 to `maxLevel` - 1; entry 0 only fills its place.
};

/// All the static tables. The game's set is `gameTables()`; the server and the tests own theirs.
///
/// Name the record (from data/records/) and get it back typed:
///
///     const DataItem* item = tables.GetNormalData<DataItem>(cardId);
///     for (const DataResearch& step : tables.GetMultData<DataResearch>(researchId)) ...
///
/// A look-up that gives a pointer gives null for a missing row, and tells the diagnostics; where a row may well be
/// missing, use the `probe` form. Records live until their table is next loaded or cleared. Any number of threads may
/// look up while none loads.
class TableSet {
 public:
  /// Loads every table anew. A missing file leaves its table empty, and a bad row loses only itself.
  void load(const DataFileReader& files);
  /// Loads one map table anew, without the rows of the hard stages.
  void reload(MapTable kind, const DataFileReader& files);
  void Clear();

  /// The row of an id.
  template <MapRecord Record>
  [[nodiscard]] const Record* GetNormalData(RowId id) const {
    return static_cast<const Record*>(GetNormalData(Record::kTable, id));
  }
  /// The first row of an id.
  template <MultiRecord Record>
  [[nodiscard]] const Record* GetMultFirstData(RowId id) const {
    return static_cast<const Record*>(GetMultFirstData(Record::kTable, id));
  }
  /// The row, or the first row, of an id that may have none.
  template <class Record>
  requires MapRecord<Record> || MultiRecord<Record>
  [[nodiscard]] const Record* probe(RowId id) const { return static_cast<const Record*>(firstRow(Record::kTable, id)); }

  /// The rows of an id, in file order.
  template <MultiRecord Record>
  [[nodiscard]] std::span<const Record> GetMultData(RowId id) const {
    const Table::Run run = rowsOf(Record::kTable, id);
    return all<Record>().subspan(run.first, run.count);
  }
  /// The first row of an id with that `level`. Callers probe for the next level, so a miss is not reported.
  template <MultiRecord Record>
  [[nodiscard]] const Record* probeLevel(RowId id, int level) const {
    for (const Record& record : GetMultData<Record>(id)) {
      if (record.level == level) return &record;
    }
    return nullptr;
  }

  /// Every row: of maps and multimaps in the order of their ids, of lists in file order.
  template <class Record>
  [[nodiscard]] std::span<const Record> all() const {
    return rowsAs<Record>(Record::kTable);
  }

  /// The same look-ups for a kind that is known only at run time.
  [[nodiscard]] const DataBase* GetNormalData(MapTable kind, RowId id) const;
  [[nodiscard]] const DataBase* GetMultFirstData(MultiTable kind, RowId id) const;
  /// Appends to `records`.
  void GetMultData(MultiTable kind, RowId id, std::vector<const DataBase*>& records) const;
  [[nodiscard]] std::size_t rowCount(TableId kind) const;

  /// A card's row in the grade table of its kind; cards of other kinds share one row. A missing row is all zeros.
  [[nodiscard]] const DataGrade& gradeRow(CardKind kind, uint32_t cardId, int grade) const;
  /// The same row; null when it is missing, as after a card's last grade.
  [[nodiscard]] const DataGrade* probeGradeRow(CardKind kind, uint32_t cardId, int grade) const;

  /// The levels of a grade; none, and the maximum level 0, for a grade that the level table lacks.
  [[nodiscard]] const sGradeLevelExp& gradeLevels(int grade) const;
  /// The highest level shown for a grade. The grades above 6 go on counting from grade 6.
  [[nodiscard]] int32_t GetGradeMaxLevel(int grade) const;
  /// What to add to the level within a grade to show it: 0 up to grade 6.
  [[nodiscard]] int32_t GetHalfOverLevel(int grade) const;

  /// A skill and its follow-ups, up to the first that is missing or already in the chain.
  [[nodiscard]] std::vector<const DataSkill*> skillChain(RowId skillId) const;
  /// Null, and not reported, for a level that the skill lacks.
  [[nodiscard]] const DataGuildSkillLv* GetGuildSkillLvData(RowId skillId, int level) const;
  /// The highest ranking tier that score and rank reach, or else the first tier of the score, or else null.
  [[nodiscard]] const DataArenaTier* GetArenaTierData(int score, int rank) const;
  /// The parts for one layer (0 to 2) of a guild's emblem, in the order of their ids.
  [[nodiscard]] std::span<const DataGuildIcon* const> guildMarkParts(int layer) const;
  /// The rewards of the normal or of the hard chapters, in file order.
  [[nodiscard]] std::span<const DataChapterReward> chapterRewards(bool hard) const;

 private:
  template <class Record>
  [[nodiscard]] std::span<const Record> rowsAs(TableId kind) const {
    const auto* rows = static_cast<const TableOf<Record>*>(table(kind));
    return rows ? rows->rows() : std::span<const Record>{};
  }

  [[nodiscard]] const Table* table(TableId kind) const;
  [[nodiscard]] Table::Run rowsOf(TableId kind, RowId id) const;
  [[nodiscard]] const DataBase* firstRow(TableId kind, RowId id) const;
  [[nodiscard]] const DataBase* requiredRow(TableId kind, RowId id) const;

  /// Derives the grade levels from the level table.
  void SetGradeLevelExp();
  /// Sorts the guild icons into their layers.
  void LoadNormalData();

  std::array<std::unique_ptr<const Table>, kTableCount> tables_;
  std::array<std::vector<const DataGuildIcon*>, 3> guildMarkParts_;
  std::vector<sGradeLevelExp> gradeLevels_;  ///< By grade.
};
