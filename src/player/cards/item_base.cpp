/*
 * Packs the skill levels into one integer, and follows the ids of worn equipment to the pieces in
 * the inventory. Ids that find no piece are passed over.
 */
#include "player/cards/item_base.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

namespace {

constexpr int kSkillLevelBits = 4;
constexpr int kSkillLevelMask = (1 << kSkillLevelBits) - 1;

bool isSkillSlot(int slot) {
  return slot >= 0 && slot < ItemBase::kSkillSlotCount;
}

GameItem* heldEquipment(CardId id) {
  return ItemManager::getInstancePtr()->inventory().FindItemSvIndex(id);
}

}  // namespace

int ItemBase::GetUILevel() const {
  return m_nLevel + gameTables().GetHalfOverLevel(m_nGrade);
}

int ItemBase::GetSkillLevel(int slot) const {
  // A stored 0x52 means level 2 in slot 0 and level 5 in slot 1.
  return isSkillSlot(slot) ? (m_nSkillLevel >> (slot * kSkillLevelBits)) & kSkillLevelMask : 0;
}

void ItemBase::SetSkillLevel(int slot, int level) {
  if (!isSkillSlot(slot)) return;
  const int shift = slot * kSkillLevelBits;
  // The old bits must go first, or writing 5 over 2 would leave 7.
  m_nSkillLevel &= ~(kSkillLevelMask << shift);
  m_nSkillLevel |= (level & kSkillLevelMask) << shift;
}

bool ItemBase::IsEquipItem() const {
  return std::ranges::any_of(m_vEquip, [](CardId id) { return id != 0; });
}

void ItemBase::AllUnEquip() {
  for (const CardId id : m_vEquip) {
    if (GameItem* piece = heldEquipment(id)) {
      piece->m_nEquipSvIndex = 0;
      piece->m_nEquipSlot = 0;
    }
  }
}

void ItemBase::GetEquipAffect(DataAffect& affect) const {
  for (const CardId id : m_vEquip) {
    const GameItem* piece = heldEquipment(id);
    if (!piece) continue;
    // The amount is read from the piece's own record, where `SetAbility` has already counted
    // level, extras and enchanting; the extra only names the stat.
    for (const ExtraAffect& extra : piece->m_vAddAffect) affect.add(extra.kind, piece->m_Affect.get(extra.kind));
  }
}
