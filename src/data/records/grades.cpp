#include "data/records/grades.h"

#include "data/cells.h"
#include "data/reply.h"

bool DataGrade::ParsingStream(csv::istringstream& row) {
  row >> id;
  affect.ParsingStream(row);
  row >> actionRate >> needExp >> gradeValue2 >> gradeValue3 >> upgradeGold >> gradeValue5 >> gradeValue6;
  return true;
}

bool DataGrade::Parsing(const Json::Value& json) {
  const Reply row{json};
  int position = 0;
  id = row[position++].as<uint32_t>();
  affect.Parsing(json, position);
  upgradeGold = row[position].as<int32_t>();
  return true;
}

bool DataCharGrade::ParsingStream(csv::istringstream& row) {
  DataGrade::ParsingStream(row);
  row >> cell::each(skillIds) >> hitActionId >> charClass;
  return true;
}

bool DataCharGrade::Parsing(const Json::Value& json) {
  constexpr std::size_t kCommonElements = 1 + DataAffect::kCount + 1;
  DataGrade::Parsing(json);
  const Reply row{json};
  std::size_t position = kCommonElements;
  for (int32_t& skillId : skillIds) skillId = row[position++].as<int32_t>();
  hitActionId = row[position++].as<int32_t>();
  charClass = static_cast<uint8_t>(row[position].as<int32_t>());
  return true;
}

bool DataLevelTable::ParsingStream(csv::istringstream& row) {
  row >> id >> levelExp >> levelValue2 >> levelValue3 >> levelValue4 >> levelValue5 >> levelValue6 >> levelFlag;
  return true;
}

bool DataCommonGrade::ParsingStream(csv::istringstream& row) {
  row >> id >> grade >> gradeInfoValue3 >> gradeInfoValue4 >> maxLevel >> gradeInfoValue6 >> expPerLevel >> foodGold;
  row >> trainGold >> trainStone >> cell::minutes(trainTime);
  row >> cureGold >> cureStone >> cell::minutes(cureTime) >> gradeInfoValue15;
  rowId = id;
  return true;
}

bool DataPlayerLevel::ParsingStream(csv::istringstream& row) {
  row >> id >> playerExp >> maxEnergy >> maxWorldEnergy;
  playerLevel = static_cast<int32_t>(id);
  return true;
}
