#pragma once

#include <cstdint>
#include <string>

#include "data/data_base.h"
#include "registry/guide_type.h"
#include "registry/quest_type.h"
#include "registry/reward_type.h"

/// A step of the tutorial guide; the ids run from 1.
struct DataGuide : DataBase {
  static constexpr auto kTable = MapTable::Guide;
  bool ParsingStream(csv::istringstream& row);

  GuideType conditionType{};    ///< A condition of -1 is never met.
  int32_t conditionTarget = 0;  ///< What the condition is about; -1 for anything.
  int32_t conditionValue = 0;   ///< The level, grade or count to reach.
  int32_t conditionLevel = 0;   ///< The level to reach at that grade.
  int32_t guideValue6 = 0;
  int32_t guideValue7 = 0;
  int32_t guideValue8 = 0;
  std::string guideText;
  std::string linkAction;   ///< An event command in single quotes, run when there is no script.
  std::string guideScript;  ///< "jsondata/Guide/" + this + ".json"; empty for none.
  bool blackLayer = false;
  bool blackLayerOff = false;
};

/// A full-screen speaker scene of the guide.
struct DataGuideCutIn : DataBase {
  static constexpr auto kTable = MapTable::GuideCutIn;
  bool ParsingStream(csv::istringstream& row);

  std::string skeletonFile;  ///< Under "Img/ui/effect/".
  std::string animationName;
  std::string speakerText;
  int32_t okMode = 0;    ///< 0 shows the skip button in place of OK.
  std::string endEvent;  ///< An event command in single quotes; empty for none.
  std::string cutInText1;
  std::string cutInText2;
  std::string cutInText3;
};

/// One step of a quest; the steps run from 1.
struct DataQuestList : DataBase {
  static constexpr auto kTable = MultiTable::Quest;
  bool ParsingStream(csv::istringstream& row);

  enum class Category : int32_t { Daily = 1, Stepped = 2 };

  /// The `questCondition` of quests that count up to `targetCount`; with any other, the first count clears them.
  static constexpr int32_t kCounted = -1;

  int32_t step = 0;
  Category category{};
  std::string icon;  ///< With extension.
  std::string title;
  QuestType questType{};
  int32_t targetCount = 0;
  int32_t questCondition = 0;
  eReward rewardType{};
  int32_t rewardParam1 = 0;  ///< The amount, or the id of a card or a consumable.
  int32_t rewardParam2 = 0;  ///< That thing's grade or amount.
  int32_t questPoint = 0;
  std::string info;
  std::string questText14;
};

/// One reward of a step of the daily quest points; the id is the step.
struct DataQuestPointReward : DataBase {
  static constexpr auto kTable = MultiTable::QuestPointReward;
  bool ParsingStream(csv::istringstream& row);

  uint32_t rowId = 0;  ///< A copy of the id.
  eReward rewardType{};
  int32_t rewardParam1 = 0;
  int32_t rewardParam2 = 0;
};
