/*
 * Looks up an ability's effect at one level and the next, and turns both into the texts of one
 * line.
 */
#include "school/facilities/npc_info/npc_ability_line.h"

#include "data/records/school.h"
#include "data/string_table.h"
#include "management/world_affect_kinds.h"
#include "world/map/model/world_affect_manager.h"

NpcAbilityLine NpcAbilityLine::of(std::span<const int> abilities, int index, int level) {
  NpcAbilityLine line;
  if (index < 0 || index >= static_cast<int>(abilities.size())) return line;
  line.icon = true;
  const DataNpcWorldAffect* row = WorldAffectManager::GetNpcWorldAffect(abilities[index], level);
  if (!row) return line;
  line.name = localText(row->worldAffect);
  const sWorldAffectKind* kind = worldAffectKind(row->affectKind);
  // The name is already set here, so a level above 25 keeps its icon and name but has no values
  // and no arrow.
  if (level > kMaxLevel || !kind) return line;
  line.now = kind->text(row->affectValue);
  if (const DataNpcWorldAffect* next = WorldAffectManager::GetNpcWorldAffect(abilities[index], level + 1)) {
    line.next = kind->text(next->affectValue);
    line.arrow = true;
  }
  return line;
}
