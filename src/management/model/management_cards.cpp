/*
 * Decides which cards may be spent and builds the sorted lists for the management screen and for
 * automatic enchant materials. Both lists are sorted before they are filtered, and erasing keeps
 * that order.
 */
#include "management/model/management_cards.h"

#include <algorithm>

#include "player/cards/card_sort.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"

bool isFreeCard(const GameInventory& inventory, const GameItem& card, CardId represent, bool injuredToo) {
  if (card.m_bLock) return false;
  // Equipment is free when nobody wears it and it is ready; the representative and deck rules
  // below concern characters.
  if (card.isEquipment()) return card.m_nEquipSvIndex == 0 && card.m_nState == CardState::Ready;
  if (card.m_nSvIndex == represent || inventory.isEuipCharSvIndex(card.m_nSvIndex)) return false;
  return card.m_nState == CardState::Ready || (injuredToo && card.m_nState == CardState::Injured);
}

bool isSellable(const GameInventory& inventory, const GameItem& card, CardId represent) {
  // Ready is required here as well, so an injured character is not sellable whatever isFreeCard
  // allows.
  return card.m_nState == CardState::Ready && isFreeCard(inventory, card, represent);
}

CardList managementCards(const GameInventory& inventory, const ManagementListQuery& query) {
  const bool characters = query.tab == ManagementTab::Characters;
  CardList cards = characters ? inventory.characters() : inventory.equipment();
  GameInventory::SortItemList(cards, Char_CardSlot_Sort::byKey(query.sortKey, query.descending), true);
  // Runs after the sort, which would otherwise move the card away from the front.
  if (query.first != 0) GameInventory::ServerUidListFirst(cards, query.first);
  if (query.state == ManagementListState::Sell) {
    std::erase_if(cards, [&](const GameItem* card) { return !isSellable(inventory, *card, query.represent); });
  }
  return cards;
}

CardList autoMaterialCards(const GameInventory& inventory, int kind, const GameItem& target, CardId represent) {
  if (kind != 0 && kind != 1) return {};
  CardList cards = kind == 1 ? inventory.equipment() : inventory.characters();
  // Lowest grade first, so that a pick from the front spends the least valuable cards.
  GameInventory::SortItemList(cards, Char_CardSlot_Sort::SortGradeAsc, false);
  std::erase_if(cards, [&](const GameItem* card) {
    // For a target of grade 4, unlocked cards of grades 1 to 4 pass.
    if (card->m_nGrade > target.m_nGrade || card->m_bLock) return true;
    if (kind == 1) return card->m_nEquipSvIndex != 0;
    return card->m_nState != CardState::Ready || card->m_nSvIndex == represent ||
           inventory.isEuipCharSvIndex(card->m_nSvIndex);
  });
  return cards;
}
