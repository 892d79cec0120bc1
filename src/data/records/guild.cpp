/*
 * Fills the guild rows from CSV cells; the order of each `>>` chain is the order of the file's
 * columns.
 */
#include "data/records/guild.h"

#include "data/cells.h"

bool DataGuild::ParsingStream(csv::istringstream& row) {
  // The cell counts minutes while `levelUpSeconds` holds seconds; `levelUpTime` of a guild skill
  // stays in minutes.
  row >> id >> guildExp >> maxMembers >> cell::each(unlockSkills) >> cell::minutes(levelUpSeconds);
  guildLevel = static_cast<int32_t>(id);
  return true;
}

bool DataGuildSkillLv::ParsingStream(csv::istringstream& row) {
  row >> id >> name >> cell::picture(icon) >> level >> cell::name(affectKind) >> affectValue >> info;
  row >> needGuildLevel >> cell::each(materials) >> levelUpTime;
  return true;
}

bool DataGuildIcon::ParsingStream(csv::istringstream& row) {
  row >> id >> iconValue >> iconText >> cell::picture(iconImage);
  return true;
}
