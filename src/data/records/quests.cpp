/*
 * Fills the guide and quest rows from CSV cells, column by column, and turns cells that hold a
 * name or a number into enum values on the way.
 */
#include "data/records/quests.h"

#include "data/cells.h"

bool DataGuide::ParsingStream(csv::istringstream& row) {
  row >> id >> cell::name(conditionType) >> conditionTarget >> conditionValue >> conditionLevel;
  row >> guideValue6 >> guideValue7 >> guideValue8;
  row >> guideText >> linkAction >> guideScript >> blackLayer >> blackLayerOff;
  return true;
}

bool DataGuideCutIn::ParsingStream(csv::istringstream& row) {
  row >> id >> skeletonFile >> animationName >> speakerText >> okMode >> endEvent;
  row >> cutInText1 >> cutInText2 >> cutInText3;
  return true;
}

bool DataQuestList::ParsingStream(csv::istringstream& row) {
  // The enums come in two spellings: `category` and `rewardType` are numbers in the file, so 1 is
  // `Category::Daily`, while `questType` is a name.
  row >> id >> step >> cell::numbered(category) >> cell::picture(icon) >> title;
  row >> cell::name(questType) >> targetCount >> questCondition;
  row >> cell::numbered(rewardType) >> rewardParam1 >> rewardParam2 >> questPoint >> info >> questText14;
  return true;
}

bool DataQuestPointReward::ParsingStream(csv::istringstream& row) {
  row >> id >> cell::numbered(rewardType) >> rewardParam1 >> rewardParam2;
  // Copied only after the chain has filled `id`; before that it would take the default.
  rowId = id;
  return true;
}
