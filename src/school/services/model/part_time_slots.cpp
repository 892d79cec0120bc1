/*
 * Looks for the level that opens a slot by its bonus amount: slot 2, the third one, waits for an
 * amount of exactly 3.
 */
#include "school/services/model/part_time_slots.h"

#include "data/records/school.h"
#include "world/map/model/world_affect_manager.h"

namespace part_time {

int openLevel(int slot) {
  for (int level = 1; level <= kMaxStaffLevel; ++level) {
    const DataNpcWorldAffect* row = WorldAffectManager::GetNpcWorldAffect(kSlotBonusKey, level);
    if (row && row->affectValue == static_cast<float>(slot + 1)) return level;
  }
  return 0;
}

}  // namespace part_time
