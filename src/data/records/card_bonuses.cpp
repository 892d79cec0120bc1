#include "data/records/card_bonuses.h"

#include "data/cells.h"

namespace {

DataSetItem::sSetAffect readSetBonus(csv::istringstream& row) {
  DataSetItem::sSetAffect bonus;
  std::string bonusKind;
  row >> bonus.bonusText >> bonusKind >> bonus.actionValue1 >> bonus.actionValue2 >> cell::list(bonus.bonusValues);
  bonus.isAction = bonusKind == "Action";
  if (!bonus.isAction) {
    bonus.affectKind = cell::named<AFFECT_TYPE>(bonusKind);
    bonus.actionValue1 = bonus.actionValue2 = 0;
  }
  return bonus;
}

}  // namespace

bool DataTeamSkill::ParsingStream(csv::istringstream& row) {
  row >> id >> teamSkillName >> teamSkillIcon >> teamSkillDesc >> actionId >> coolTime;
  row >> cell::list(memberIds) >> cell::list(levelValues);
  return true;
}

bool DataPlayerChemistry::ParsingStream(csv::istringstream& row) {
  row >> id >> chemiName >> chemiIcon >> chemiDesc >> cell::list(memberIds);
  for (Bonus& bonus : bonuses) {
    row >> bonus.affectLabel >> bonus.affectName >> cell::list(bonus.affectValues);
    bonus.affectKind = cell::named<AFFECT_TYPE>(bonus.affectName);
  }
  return true;
}

bool DataSetItem::ParsingStream(csv::istringstream& row) {
  row >> id >> cell::list(memberItemIds) >> setText1 >> setText2;
  for (std::size_t pieces = 2; pieces <= memberItemIds.size(); ++pieces) bonuses.push_back(readSetBonus(row));
  return true;
}

bool sCharWorldSkill::ParsingStream(csv::istringstream& row) {
  row >> skillName >> cell::name(affectKind) >> cell::list(gradeValues) >> skillIcon;
  return true;
}

bool DataCharWorldSkill::ParsingStream(csv::istringstream& row) {
  row >> id;
  leaderSkill.ParsingStream(row);
  normalSkill.ParsingStream(row);
  row >> leaderSkill.skillDescription >> normalSkill.skillDescription;
  return true;
}
