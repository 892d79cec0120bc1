#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/data_base.h"
#include "registry/affect_type.h"
#include "registry/world_affect.h"

/// A skill that a party fires together when it holds all the members.
struct DataTeamSkill : DataBase {
  static constexpr auto kTable = MapTable::TeamSkill;
  bool ParsingStream(csv::istringstream& row);

  /// The skill of a party for which no row qualifies.
  static constexpr uint32_t kDefaultId = 1001;

  /// The value at a skill level, counted from 1. Lower levels read the first entry; 0 beyond the list.
  [[nodiscard]] uint32_t valueAt(int level) const { return entryOrZero(levelValues, level > 0 ? level - 1 : 0); }

  std::string teamSkillName;
  std::string teamSkillIcon;
  std::string teamSkillDesc;
  int32_t actionId = 0;
  float coolTime = 0;  ///< Seconds of charge.
  std::vector<uint32_t> memberIds;
  std::vector<uint32_t> levelValues;
};

/// Two stat bonuses that the member cards earn once the player has collected them all.
struct DataPlayerChemistry : DataBase {
  static constexpr auto kTable = MapTable::Chemistry;
  bool ParsingStream(csv::istringstream& row);

  struct Bonus {
    /// The value at a chemistry level, counted from 1; 0 outside the list.
    [[nodiscard]] float valueAt(int level) const { return entryOrZero(affectValues, int64_t{level} - 1); }

    std::string affectLabel;  ///< A key of the string table.
    std::string affectName;
    AFFECT_TYPE affectKind{};  ///< The value of `affectName`.
    std::vector<float> affectValues;
  };

  std::string chemiName;
  std::string chemiIcon;  ///< A sprite frame.
  std::string chemiDesc;
  std::vector<uint32_t> memberIds;
  std::array<Bonus, 2> bonuses;
};

/// A set of equipment. Bonus k is earned by wearing k + 2 pieces of one grade.
struct DataSetItem : DataBase {
  static constexpr auto kTable = MapTable::SetItem;
  bool ParsingStream(csv::istringstream& row);

  struct sSetAffect {
    /// The value for pieces of a grade, counted from 1; 0 outside the list.
    [[nodiscard]] float valueAt(int grade) const { return entryOrZero(bonusValues, int64_t{grade} - 1); }

    std::string bonusText;
    bool isAction = false;  ///< Gives an item action instead of a stat.
    int32_t actionValue1 = 0;
    int32_t actionValue2 = 0;
    AFFECT_TYPE affectKind{-1};
    std::vector<float> bonusValues;
  };

  std::vector<uint32_t> memberItemIds;
  std::string setText1;
  std::string setText2;
  std::vector<sSetAffect> bonuses;
};

/// A world bonus that a character gives, by its grade.
struct sCharWorldSkill {
  /// Reads all but the description, whose column comes later.
  bool ParsingStream(csv::istringstream& row);

  /// The value for a card of a grade, counted from 1; 0 outside the list.
  [[nodiscard]] float valueAt(int grade) const { return entryOrZero(gradeValues, int64_t{grade} - 1); }

  std::string skillName;
  WorldAffectType affectKind{};
  std::vector<float> gradeValues;
  std::string skillIcon;  ///< Without extension.
  std::string skillDescription;
};

/// The world skills of a character; the id is the card's.
struct DataCharWorldSkill : DataBase {
  static constexpr auto kTable = MapTable::CharWorldSkill;
  bool ParsingStream(csv::istringstream& row);

  sCharWorldSkill leaderSkill;  ///< Works while the card is the leader.
  sCharWorldSkill normalSkill;  ///< Works for the leader and in the world-skill deck.
};
