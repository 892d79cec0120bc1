#pragma once

#include <array>
#include <cstdint>

#include "data/data_base.h"
#include "data/records/affect.h"

/// The id of a card's row in the two grade tables.
[[nodiscard]] constexpr uint32_t gradeRowId(uint32_t cardId, int grade) {
  return cardId * 1000 + static_cast<uint32_t>(grade);
}

/// The id of a level's row in the level table.
[[nodiscard]] constexpr uint32_t levelRowId(int grade, int level) {
  return static_cast<uint32_t>(grade) * 1000 + static_cast<uint32_t>(level);
}

/// A card's numbers at one grade: the columns that characters and equipment share. See `gradeRowId`.
struct DataGrade : DataBase {
  bool ParsingStream(csv::istringstream& row);
  /// Reads the id, the stats and `upgradeGold`.
  bool Parsing(const Json::Value& json) override;

  DataAffect affect;
  float actionRate = 0;  ///< Equipment: the chance of its item action, in percent.
  int32_t needExp = 0;
  int32_t gradeValue2 = 0;
  int32_t gradeValue3 = 0;
  int32_t upgradeGold = 0;  ///< The price of the next grade.
  int32_t gradeValue5 = 0;
  int32_t gradeValue6 = 0;
};

struct DataItemGrade : DataGrade {
  static constexpr auto kTable = MapTable::ItemGrade;
};

struct DataCharGrade : DataGrade {
  static constexpr auto kTable = MapTable::CharacterGrade;
  bool ParsingStream(csv::istringstream& row);

  /// Reads the common elements, then the skills, `hitActionId` and `charClass`.
  bool Parsing(const Json::Value& json) override;

  /// The row of cards that are neither characters nor equipment.
  static constexpr uint32_t kFallbackId = 10101001;

  std::array<int32_t, 5> skillIds{};  ///< 0 for an empty slot.
  int32_t hitActionId = 0;            ///< Runs on the targets of a normal attack when the unique roll succeeds.
  uint8_t charClass = 0;              ///< A character code, whose low four bits are the class.
};

/// The experience that leads to one level of one grade. See `levelRowId`; rows start at level 2.
struct DataLevelTable : DataBase {
  static constexpr auto kTable = MapTable::Level;
  bool ParsingStream(csv::istringstream& row);

  int32_t levelExp = 0;
  int32_t levelValue2 = 0;
  int32_t levelValue3 = 0;
  int32_t levelValue4 = 0;
  int32_t levelValue5 = 0;
  int32_t levelValue6 = 0;
  bool levelFlag = false;
};

/// What developing and curing a card of one grade costs.
struct DataCommonGrade : DataBase {
  static constexpr auto kTable = MultiTable::CommonGrade;
  bool ParsingStream(csv::istringstream& row);

  /// The id of the rows that the card level-up uses.
  static constexpr uint32_t kLevelUpId = 1;

  uint32_t rowId = 0;  ///< A copy of the id.
  int32_t grade = 0;
  int32_t gradeInfoValue3 = 0;
  int32_t gradeInfoValue4 = 0;
  int32_t maxLevel = 0;
  int32_t gradeInfoValue6 = 0;
  int32_t expPerLevel = 0;
  int32_t foodGold = 0;  ///< For each unit of food fed.
  int32_t trainGold = 0;
  int32_t trainStone = 0;  ///< Blue stone: the gym and the workshop are paid in it.
  int32_t trainTime = 0;   ///< Seconds.
  int32_t cureGold = 0;
  int32_t cureStone = 0;  ///< Yellow stone.
  int32_t cureTime = 0;   ///< Seconds.
  int32_t gradeInfoValue15 = 0;
};

/// What the player's level takes and allows; the id is the level.
struct DataPlayerLevel : DataBase {
  static constexpr auto kTable = MapTable::PlayerLevel;
  bool ParsingStream(csv::istringstream& row);

  int32_t playerLevel = 0;
  int32_t playerExp = 0;  ///< Of this level alone.
  int32_t maxEnergy = 0;
  int32_t maxWorldEnergy = 0;
};
