#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/data_base.h"
#include "registry/attribute.h"
#include "registry/school_npc.h"
#include "registry/world_affect.h"

/// A member of the school's staff; the id is the NPC number, which the file gives by name.
struct NpcData : DataBase {
  static constexpr auto kTable = MapTable::Npc;
  bool ParsingStream(csv::istringstream& row);

  SchoolNpc npcId{};
  std::string npcName;
  std::string npcIcon;  ///< With extension.
  std::string npcTitle;
  uint32_t npcCharId = 0;  ///< The lobby figure: a row of the character table.
  glm::vec2 npcPos{};
  std::vector<std::string> idleAnims;
  std::string workAnim;
  std::string doneAnim;
  std::string stateAnim4;
  std::string npcText1;
  std::string npcText2;
  std::string npcText3;
  int32_t npcValue1 = 0;
  bool isShown = false;
  std::vector<int32_t> worldAffectIds;  ///< Ids of DataNpcWorldAffect rows.
  int32_t npcValue2 = 0;
  int32_t npcMaxLevel = 0;
};

/// The step that raises a member of the staff from one level to the next.
struct DataNpcLevelUpList : DataBase {
  static constexpr auto kTable = ListTable::NpcLevelUp;
  bool ParsingStream(csv::istringstream& row);

  SchoolNpc npc{};
  int32_t level = 0;         ///< Before the step.
  SchoolNpc conditionNpc{};  ///< Must have reached `conditionLevel`; -1 for no condition.
  int32_t conditionLevel = 0;
  uint32_t levelUpTime = 0;  ///< Minutes.
  uint32_t gold = 0;
  uint32_t redStone = 0;
};

/// A world bonus that the staff give, at one level.
struct DataNpcWorldAffect : DataBase {
  static constexpr auto kTable = MultiTable::NpcWorldAffect;
  bool ParsingStream(csv::istringstream& row);

  std::string worldAffect;  ///< The bonus's registry name, which is also the key of its text.
  WorldAffectType affectKind{};
  int32_t level = 0;
  int32_t worldAffectValue4 = 0;
  float affectValue = 0;
};

/// One level of the warehouse, for all four of its inventories; the id is the level.
struct DataNpcBellTuri : DataBase {
  static constexpr auto kTable = MapTable::Warehouse;
  bool ParsingStream(csv::istringstream& row);

  int32_t capacityGold = 0;
  int32_t capacityRed = 0;
  int32_t capacityBlue = 0;
  int32_t capacityYellow = 0;
  int32_t upgradeMinutes = 0;
  int32_t upgradeGold = 0;   ///< The price for the gold inventory.
  int32_t upgradeStone = 0;  ///< The price for a stone inventory, in its own colour.
  int32_t levelValue = 0;
};

/// A part-time job at one level; the id is the kind of job.
struct DataArbeit : DataBase {
  static constexpr auto kTable = MultiTable::Arbeit;
  bool ParsingStream(csv::istringstream& row);

  [[nodiscard]] int32_t levelUpMinutes() const { return arbeitValue9; }

  std::string name;
  int32_t level = 0;
  int32_t arbeitValue4 = 0;
  int32_t duration = 0;      ///< Minutes.
  int32_t resourceKind = 0;  ///< 0 gold, 1 red, 2 blue, 3 yellow stone.
  int32_t rewardAmount = 0;
  int32_t costAmount = 0;
  int32_t arbeitValue9 = 0;
  std::string spine;  ///< The animation on the job's slot.
};

/// One level of a research.
struct DataResearch : DataBase {
  static constexpr auto kTable = MultiTable::Research;
  bool ParsingStream(csv::istringstream& row);

  /// A research that must have reached a level first.
  struct sNeedCondition {
    [[nodiscard]] bool empty() const { return researchId == 0 && level == 0; }

    int32_t researchId = 0;
    int32_t level = 0;
  };

  std::string name;
  std::string icon;  ///< Without extension.
  int32_t level = 0;
  std::string worldAffect;  ///< The registry name of `affectKind`.
  WorldAffectType affectKind{};
  float affectValue = 0;
  std::string info;
  int32_t gold = 0;
  int32_t redStone = 0;
  int32_t blueStone = 0;
  int32_t yellowStone = 0;
  int32_t researchTime = 0;  ///< Minutes.
  int32_t npcLevel = 0;      ///< The level that the president must have.
  std::array<sNeedCondition, 4> needs;
  int32_t tab = 0;  ///< Its place in the research tree.
  int32_t slot = 0;
};

/// A kind of soldier that the school recruits.
struct DataSolder : DataBase {
  static constexpr auto kTable = MapTable::Soldier;
  bool ParsingStream(csv::istringstream& row);

  static constexpr int32_t kNoResearch = -1;

  /// The figure that shows the soldier: a row of the character table.
  [[nodiscard]] uint32_t characterId() const { return soldierValue3; }

  std::string soldierName;
  uint32_t soldierValue3 = 0;
  std::string soldierIcon;  ///< Without extension.
  Attribute soldierType{};
  int32_t soldierTier = 0;
  float baseHp = 0;
  float baseAtk = 0;
  float baseDef = 0;
  int32_t recruitGold = 0;
  int32_t recruitStone = 0;  ///< In the stone of its type.
  int32_t soldierValue12 = 0;
  int32_t soldierValue13 = 0;
  int32_t soldierValue14 = 0;
  int32_t recruitSeconds = 0;
  int32_t needResearch = kNoResearch;
  float hpPoint = 0;  ///< The three battle points: the base values times the file's factors.
  float atkPoint = 0;
  float defPoint = 0;
};
