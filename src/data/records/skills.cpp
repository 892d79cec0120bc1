/*
 * Fills skill, buff, shield and passive records from table rows. Cells are taken from left to
 * right, so the order of the extractions is the column order, and moving one shifts everything
 * after it. The two passive parsers read their own two leading columns and leave the rest to a
 * shared method. The parsers return true whatever the row held.
 */
#include "data/records/skills.h"

#include "data/cells.h"

bool DataSkill::ParsingStream(csv::istringstream& row) {
  row >> id >> skillName >> skillIcon >> skillEffect1 >> skillEffect2 >> aniName >> skillSound1 >> skillSound2;
  row >> actionId >> subActionId >> targetActionId >> skillFlag12 >> nextSkillId >> superArmor >> coolTime;
  row >> cell::list(levelValues) >> areaShape >> areaOffset >> areaWidth >> areaHeight >> aimOnEnemy >> descTemplate;
  return true;
}

bool DataSkillBuff::ParsingStream(csv::istringstream& row) {
  row >> id >> buffName >> cell::numbered(buffKind) >> buffIcon >> buffEffect1 >> buffEffect2 >> wakeEffect;
  row >> duration >> tickTime >> cell::name(affectType) >> startTick >> affectValue >> damageRate;
  row >> replaceSame >> actOnSelf >> areaOnEnemy >> areaRange >> tickActionId >> endActionId;
  return true;
}

bool DataShieldBuff::ParsingStream(csv::istringstream& row) {
  row >> id >> shieldName >> shieldKind >> shieldText1;
  row >> startEffect1 >> startEffect2 >> boneEffect >> hitEffect >> endEffect >> duration >> tickTime >> effectTime;
  row >> startActionId >> startReactionId >> endActionId >> endReactionId >> tickActionId >> tickReactionId;
  row >> hpMode >> shieldHp >> shieldValue2 >> reactOnAlly >> reactRange;
  return true;
}

// With mode 1, a maximum of 2000 and a `shieldHp` of 0.25 give 500 hit points. Modes other than 0
// and 1 give 0.
float DataShieldBuff::hitPoints(float fighterMaxHp) const {
  constexpr int32_t kFixedHp = 0;
  constexpr int32_t kShareOfMaxHp = 1;
  if (hpMode == kFixedHp) return shieldHp;
  return hpMode == kShareOfMaxHp ? fighterMaxHp * shieldHp : 0.0F;
}

bool DataPassive::ParsingStream(csv::istringstream& row) {
  row >> id >> firstPassive;
  ChiledParsingStream(row);
  return true;
}

// Goes on from where the row stands, so the caller must have consumed the two leading columns.
bool DataPassive::ChiledParsingStream(csv::istringstream& row) {
  row >> name >> description >> icon;
  target = static_cast<PassiveTarget>(row.next<int16_t>());
  row >> affectName >> cell::list(values);
  // Derived from the text just read, so it has to follow that extraction.
  affectKind = cell::named<AFFECT_TYPE>(affectName);
  return true;
}

// The second column goes to `passiveNo` here, and `firstPassive` stays false.
bool DataPlayerPassive::ParsingStream(csv::istringstream& row) {
  row >> id >> passiveNo;
  ChiledParsingStream(row);
  return true;
}
