/*
 * Fills the rows of the staff, the warehouse, jobs, research and soldiers from CSV cells. Cells
 * are consumed strictly from left to right, also by the separate `row.next` calls, so statements
 * cannot be reordered without shifting the later columns. Values that are not columns themselves,
 * such as `affectKind` and the battle points, are worked out from cells already read.
 */
#include "data/records/school.h"

#include "data/cells.h"

bool NpcData::ParsingStream(csv::istringstream& row) {
  row >> cell::name(npcId) >> npcName >> cell::picture(npcIcon) >> npcTitle >> npcCharId >> cell::list(npcPos, ",");
  // One cell holds all idle animations: "a/b" gives two entries. It has to be taken here, between
  // the position and `workAnim`.
  idleAnims = cell::split(row.next<std::string>(), "/");
  row >> workAnim >> doneAnim >> stateAnim4 >> npcText1 >> npcText2 >> npcText3 >> npcValue1 >> isShown;
  row >> cell::list(worldAffectIds, ";") >> npcValue2 >> npcMaxLevel;
  // The file names the NPC, so the table id is taken from the enum value once that is known.
  id = static_cast<uint32_t>(npcId);
  return true;
}

bool DataNpcLevelUpList::ParsingStream(csv::istringstream& row) {
  // `npc` is a name in the file but `conditionNpc` a number, which lets -1 stand for no condition.
  row >> id >> cell::name(npc) >> level >> cell::numbered(conditionNpc) >> conditionLevel;
  row >> levelUpTime >> gold >> redStone;
  return true;
}

bool DataNpcWorldAffect::ParsingStream(csv::istringstream& row) {
  row >> id >> worldAffect >> level >> worldAffectValue4 >> affectValue;
  affectKind = cell::named<WorldAffectType>(worldAffect);
  return true;
}

bool DataNpcBellTuri::ParsingStream(csv::istringstream& row) {
  row >> id >> capacityGold >> capacityRed >> capacityBlue >> capacityYellow;
  row >> upgradeMinutes >> upgradeGold >> upgradeStone >> levelValue;
  return true;
}

bool DataArbeit::ParsingStream(csv::istringstream& row) {
  row >> id >> name >> level >> arbeitValue4 >> duration >> resourceKind >> rewardAmount >> costAmount;
  row >> arbeitValue9 >> spine;
  return true;
}

bool DataResearch::ParsingStream(csv::istringstream& row) {
  row >> id >> name >> icon >> level >> worldAffect >> affectValue >> info;
  row >> gold >> redStone >> blueStone >> yellowStone >> researchTime >> npcLevel;
  // All four pairs are read even when unused, since `tab` and `slot` come after them. A pair of 0
  // and 0 counts as `empty()`.
  for (sNeedCondition& need : needs) row >> need.researchId >> need.level;
  row >> tab >> slot;
  affectKind = cell::named<WorldAffectType>(worldAffect);
  return true;
}

bool DataSolder::ParsingStream(csv::istringstream& row) {
  row >> id >> soldierName >> soldierValue3 >> soldierIcon >> cell::numbered(soldierType) >> soldierTier;
  row >> baseHp >> baseAtk >> baseDef >> recruitGold >> recruitStone;
  row >> soldierValue12 >> soldierValue13 >> soldierValue14 >> recruitSeconds >> needResearch;
  // The last three cells are factors, which are not kept. A `baseHp` of 200 with a factor of 1.5
  // gives 300 points; the base values must be read before this.
  hpPoint = baseHp * row.next<float>();
  atkPoint = baseAtk * row.next<float>();
  defPoint = baseDef * row.next<float>();
  return true;
}
