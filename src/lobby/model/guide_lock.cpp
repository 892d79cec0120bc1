/*
 * Copies the guide numbers that open features out of the JSON, and looks up the one for a school
 * NPC by its position in a list.
 */
#include "lobby/model/guide_lock.h"

void sGuideLock::Passing(Reply json) {
  json["Research_Lock"].readInto(research[0], research[1]);
  npcs = json["Npc_Open_Guide"].list<int>();
  sell = json["Sell_Open_Guide"].as<int>();
  charLevelUp = json["Char_Lv_Open_Guide"].as<int>();
  charEnchant = json["Char_Force_Open_Guide"].as<int>();
  itemEnchant = json["Item_Force_Open_Guide"].as<int>();
  summon = json["Summon_Open_Guide"].as<int>();
  cure = json["Char_Cure_Guide"].as<int>();
  world = json["World_Open_Guide"].as<int>();
  stage = json["Stage_Open_Guide"].as<int>();
  worldAttack = json["World_Attack_Guide"].as<int>();
  guildMaster = json["Goto_Guild_Master_Guide"].as<int>();
  linkFinger = json["Move_Button_Effect"].as<int>();
}

int sGuideLock::npcGuide(SchoolNpc npc) const {
  const auto index = static_cast<std::size_t>(npc);
  // An NPC past the end of the list has no lock: with three entries, index 3 gives 0. A negative
  // value becomes a huge index in the cast and ends here too.
  return index < npcs.size() ? npcs[index] : 0;
}
