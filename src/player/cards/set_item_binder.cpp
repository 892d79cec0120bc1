/*
 * Groups worn equipment by the set it belongs to, for the set bonuses in `GameItem`. `Init` maps
 * each member to its set and must run before the first search. The map and the groups point into
 * the game tables, so those rows have to stay in place.
 */
#include "player/cards/set_item_binder.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/card_bonuses.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

void SetItemBinder::Init() {
  m_SetMap.clear();
  for (const DataSetItem& set : gameTables().all<DataSetItem>()) {
    // An item listed in two sets belongs to the later one.
    for (const uint32_t member : set.memberItemIds) m_SetMap[static_cast<DataId>(member)] = &set;
  }
}

const DataSetItem* SetItemBinder::setOf(DataId equipment) const {
  const auto entry = m_SetMap.find(equipment);
  return entry == m_SetMap.end() ? nullptr : entry->second;
}

std::vector<sSetBinder> SetItemBinder::FindSetItem(std::span<const CardId> worn) const {
  std::vector<sSetBinder> binders;
  for (const CardId id : worn) {
    GameItem* piece = ItemManager::getInstancePtr()->inventory().FindItemSvIndex(id);
    if (!piece) continue;
    if (const DataSetItem* set = setOf(piece->dataId())) InputSetBinder(*piece, *set, binders);
  }
  return binders;
}

void SetItemBinder::InputSetBinder(GameItem& piece, const DataSetItem& set, std::vector<sSetBinder>& binders) {
  // Sets are compared by address, as each has one row in the table.
  const auto binder = std::ranges::find(binders, &set, &sSetBinder::set);
  if (binder == binders.end()) {
    // The first worn piece fixes the grade of the whole group; later pieces do not change it.
    binders.push_back({&set, {piece.m_nGrade, {&piece}}});
  } else {
    BinderGrade(piece, *binder);
  }
}

void SetItemBinder::BinderGrade(GameItem& piece, sSetBinder& binder) {
  CardList& pieces = binder.group.pieces;
  // Two copies of the same item count as one piece.
  if (std::ranges::find(pieces, piece.dataId(), &GameItem::dataId) == pieces.end()) pieces.push_back(&piece);
}
