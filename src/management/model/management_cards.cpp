#include "management/model/management_cards.h"

#include <algorithm>

#include "player/cards/card_sort.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/game_db/data_default.h"

namespace {

bool isCharacterSellable(const GameInventory& inventory, const GameItem& card, CardId represent) {
  if (card.m_nSvIndex == represent || inventory.isEuipCharSvIndex(card.m_nSvIndex) || card.m_bLock) return false;
  return card.m_nState == CardState::Ready || card.m_nState == CardState::Injured;
}

bool isEquipmentSellable(const GameItem& card) {
  return card.m_nEquipSvIndex == 0 && !card.m_bLock && card.m_nState == CardState::Ready;
}

}  // namespace

bool isSellable(const GameInventory& inventory, const GameItem& card, CardId represent) {
  if (card.m_nState != CardState::Ready) return false;
  return card.isEquipment() ? isEquipmentSellable(card) : isCharacterSellable(inventory, card, represent);
}

CardList managementCards(const GameInventory& inventory, const ManagementListQuery& query) {
  const bool characters = query.tab == ManagementTab::Characters;
  CardList cards = characters ? inventory.characters() : inventory.equipment();
  const int key = std::clamp(query.sortKey, 0, 3);
  const auto& orders = query.descending ? Char_CardSlot_Sort::kDescending : Char_CardSlot_Sort::kAscending;
  GameInventory::SortItemList(cards, orders[key], true);
  if (query.first != 0) GameInventory::ServerUidListFirst(cards, query.first);
  if (query.state == ManagementListState::Sell) {
    std::erase_if(cards, [&](const GameItem* card) { return !isSellable(inventory, *card, query.represent); });
  }
  return cards;
}

CardList autoMaterialCards(const GameInventory& inventory, int kind, const GameItem& target, CardId represent) {
  if (kind != 0 && kind != 1) return {};
  CardList cards = kind == 1 ? inventory.equipment() : inventory.characters();
  GameInventory::SortItemList(cards, Char_CardSlot_Sort::SortGradeAsc, false);
  std::erase_if(cards, [&](const GameItem* card) {
    if (card->m_nGrade > target.m_nGrade || card->m_bLock) return true;
    if (kind == 1) return card->m_nEquipSvIndex != 0;
    return card->m_nState != CardState::Ready || card->m_nSvIndex == represent ||
           inventory.isEuipCharSvIndex(card->m_nSvIndex);
  });
  return cards;
}

std::optional<int> expansionPrice(int capacity, const DataDefault& constants) {
  const int step = constants.inventoryOpenSize;
  if (capacity >= constants.inventorySizeMax || step <= 0) return std::nullopt;
  return constants.inventoryOpenIncrease * (capacity / step - 2);
}
