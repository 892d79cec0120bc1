/*
 * Keeps an edited copy of the jewel deck beside the saved one and checks it against the jewels
 * held. Edits change only edited_, so load has to run first for a comparison with the saved deck
 * to mean anything.
 */
#include "management/model/jewel_deck_edit.h"

#include <algorithm>

#include "data/records/supplies.h"
#include "player/items/jewel_manager.h"

void JewelDeckEdit::load(std::span<const uint32_t> saved) {
  saved_ = {};
  // Ids past the sixth are dropped.
  std::copy_n(saved.begin(), std::min<size_t>(saved.size(), kSlotCount), saved_.begin());
  edited_ = saved_;
}

void JewelDeckEdit::set(int slot, uint32_t jewel) {
  if (holds(slot)) edited_[slot] = jewel;
}

int JewelDeckEdit::inUse(uint32_t jewel) const {
  return static_cast<int>(std::ranges::count(edited_, jewel));
}

ResultCode JewelDeckEdit::equipCheck(uint32_t jewel, int playerLevel) const {
  const JewelItem* item = jewel != 0 ? jewels_.FindJewelItem(jewel) : nullptr;
  // Placed copies count as used: with 3 held and 2 placed one is free, with 3 placed none.
  if (!item || item->count - inUse(jewel) <= 0) return ResultCode::NotFoundJewel;
  if (item->data && item->data->equipLevel > playerLevel) return ResultCode::NotEnoughLV;
  return ResultCode::Ok;
}

void JewelDeckEdit::autoFill(int playerLevel) {
  const JewelManager::Grid& grid = jewels_.grid();
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (edited_[slot] != 0) continue;
    for (const JewelItem* item : grid[slot]) {
      // The loop runs on after a match, so the last fitting jewel in the grid's order stays.
      if (item && item->data && item->count != 0 && item->data->equipLevel <= playerLevel) edited_[slot] = item->id;
    }
  }
}

WorldAffect JewelDeckEdit::bonus() const {
  WorldAffect sum;
  for (const uint32_t jewel : edited_) {
    const JewelItem* item = jewel != 0 ? jewels_.FindJewelItem(jewel) : nullptr;
    if (!item || !item->data || item->count < 1) continue;
    for (const auto& [kind, value] : item->data->bonuses) sum.add(kind, value);
  }
  return sum;
}
