/*
 * Notes for each chemistry row the best grade that the player has of every member, and sums a
 * character's bonuses from these notes on request. Until LoadData has run there are no groups and
 * so no bonuses.
 */
#include "battle/actors/manager/chemistry_mgr.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/affect.h"
#include "data/records/card_bonuses.h"
#include "player/item_manager.h"

NChemistryMgr* NChemistryMgr::getInstancePtr() {
  // Allocated once and never deleted, so it outlives all other statics.
  static auto* const chemistry = new NChemistryMgr;
  return chemistry;
}

void NChemistryMgr::LoadData() {
  Clear();
  LoadChemiData();
}

void NChemistryMgr::LoadChemiData() {
  const ItemManager& items = *ItemManager::getInstancePtr();
  for (const auto& row : gameTables().all<DataPlayerChemistry>()) {
    sChemiInfo& group = groups_.emplace_back();
    group.row = &row;
    for (const uint32_t member : row.memberIds) {
      group.memberGrades.push_back(items.GetIllustrateMaxGrade(static_cast<DataId>(member)));
    }
    // The weakest member decides: grades 3, 5 and 0 give level 0.
    if (!group.memberGrades.empty()) group.level = std::ranges::min(group.memberGrades);
  }
}

void NChemistryMgr::GetChemiData(uint32_t characterId, DataAffect& affect) const {
  affect = {};
  for (const sChemiInfo& group : groups_) {
    if (std::ranges::count(group.row->memberIds, characterId) == 0) continue;
    for (const auto& bonus : group.row->bonuses) affect.add(bonus.affectKind, bonus.valueAt(group.level));
  }
}
