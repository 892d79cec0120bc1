// How ItemManager dresses characters, fills decks and keeps the results of an enchantment.

#include <algorithm>
#include <span>

#include "net/requests/world/network_world.h"
#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"
#include "player/item_manager.h"

namespace {

/// Ids that are not held leave their slots empty, and ids beyond the last slot are dropped.
CardList deckOf(const GameInventory& inventory, std::span<const CardId> ids, int slotCount) {
  // Positions are kept: with cards 7 and 9 held, 8 not held and five slots, the ids 7, 8, 9 give
  // card 7, empty, card 9, empty, empty.
  CardList slots;
  for (const CardId id : ids) slots.push_back(inventory.FindCharSvIndex(id));
  slots.resize(slotCount);
  return slots;
}

// The entry is made even when the card is null, so the result of a material that is no longer held
// still keeps its kind, amount and id.
sReinforceData materialOf(Reply row, GameItem* card) {
  const auto [kind, amount, id] = row.as<int, int, CardId>();
  return {kind, amount, id, card};
}

}  // namespace

std::optional<EquipChange> ItemManager::SetCharEquipItem(CardId character, Reply pieces) {
  GameItem* wearer = inventory().FindCharSvIndex(character);
  if (!wearer) return std::nullopt;

  EquipChange change{.characterLocalId = wearer->m_nIndex, .changed = {}};
  // This is a copy, because the loops below overwrite the wearer's slots and still need the old
  // ids to compare with.
  const auto before = wearer->m_vEquip;
  // Slots beyond the end of a short row are not touched and keep their pieces, and places beyond
  // the last slot are ignored.
  const int slotCount = std::min(pieces.size(), ItemBase::kEquipSlotCount);
  // Everything comes off first, so that a piece can move between slots.
  for (int slot = 0; slot < slotCount; ++slot) {
    if (GameItem* piece = inventory().FindItemSvIndex(before[slot])) piece->m_nEquipSvIndex = 0;
    wearer->m_vEquip[slot] = 0;
  }
  for (int slot = 0; slot < slotCount; ++slot) {
    GameItem* piece = inventory().FindItemSvIndex(pieces[slot].as<CardId>());
    if (piece) inventory().setWearer(*piece, character, slot);
    // The slot is read back instead of trusting the requested id, so a piece that is not held
    // counts as an empty slot.
    const CardId after = wearer->m_vEquip[slot];
    if (after == before[slot]) continue;
    // A piece that moves is listed once for each slot it touches. If piece 5 goes from slot 0 to
    // an empty slot 1, the list is 5, 5.
    if (before[slot] != 0) change.changed.push_back(before[slot]);
    if (after != 0) change.changed.push_back(after);
  }
  // The numbers are recomputed once, after all slots have their final pieces.
  wearer->SetAbility();
  return change;
}

bool ItemManager::SetCardDeck(Reply row) {
  // The soldiers are always in the last place, so the ids run from place 1 to the one before it.
  // In a row of 12 places, the ids are 1 to 10 and the soldiers 11.
  const int soldiersPlace = row.size() - 1;
  std::vector<CardId> ids;
  for (int place = 1; place < soldiersPlace; ++place) ids.push_back(row[place].as<CardId>());
  const auto type = row[0].get<eDeckSettingType>();
  // If the deck type cannot be read or setDeck refuses the deck, the soldiers are left alone too,
  // and the caller still gets true.
  if (!type || !inventory().setDeck(*type, deckOf(inventory(), ids, GameInventory::kLoadedDeckSlots))) return true;
  if (*type == eDeckSettingType::WorldDefence) NNetworkWorld::getInstancePtr()->loadDefenceSoldiers(row[soldiersPlace]);
  return true;
}

bool ItemManager::SetCarDeckSave(Reply row) {
  // Here the ids are a nested array and not spread over the row, so the soldiers have the fixed
  // place 2.
  const auto ids = row[1].list<CardId>();
  const auto type = row[0].get<eDeckSettingType>();
  if (!type || !inventory().setDeck(*type, deckOf(inventory(), ids, GameInventory::kSavedDeckSlots))) return true;
  if (*type == eDeckSettingType::WorldDefence) NNetworkWorld::getInstancePtr()->saveDefenceSoldiers(row[2]);
  return true;
}

CardList ItemManager::GetAutoDeckList(int count, bool onlyReady) const {
  CardList candidates = inventory().GetCharActiveList();
  GameInventory::SortItemList(candidates, Char_CardSlot_Sort::SortBattlePointDesc);
  // The later sort decides first. Strength still orders the cards within one state only as long as
  // SortItemList keeps equal cards in their earlier order.
  GameInventory::SortItemList(candidates, Char_CardSlot_Sort::SortPublicStateDesc);

  CardList deck;
  for (GameItem* card : candidates) {
    // A count of 0 or less gives an empty deck, and too few suitable cards give a deck shorter
    // than the count.
    if (std::ssize(deck) >= count) break;
    if (onlyReady && card->m_nState != CardState::Ready) continue;
    // Candidates come in order of preference, so the first card of a type wins. For types A, A, B
    // and a count of 2, the deck is the first A and then B.
    const bool isDouble = std::ranges::any_of(deck, [card](const GameItem* chosen) {
      return chosen->m_nSvIndex == card->m_nSvIndex || chosen->dataId() == card->dataId();
    });
    if (!isDouble) deck.push_back(card);
  }
  return deck;
}

bool ItemManager::AddReinforceCharMaterial(Reply row) {
  // The id is read once here for the lookup and again in materialOf for the entry. Characters and
  // equipment are searched separately, which is why each kind has its own method.
  m_ReinforceList.push_back(materialOf(row, inventory().FindCharSvIndex(row[2].as<CardId>())));
  return true;
}

bool ItemManager::AddReinforceItemMaterial(Reply row) {
  m_ReinforceList.push_back(materialOf(row, inventory().FindItemSvIndex(row[2].as<CardId>())));
  return true;
}

bool ItemManager::AddReinforceReturn(Reply ids) {
  for (const CardId id : ids.list<CardId>()) {
    // A returned id comes without kind or amount, so the entry gets kReturned and 0.
    m_ReinforceList.push_back({sReinforceData::kReturned, 0, id, inventory().FindCharSvIndex(id)});
  }
  return true;
}
