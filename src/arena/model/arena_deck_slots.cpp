/*
 * Holds the deck being edited as fifteen card ids, where 0 marks an empty slot. Cards enter
 * through place, which refuses a card that already stands in a slot and stores only ids that the
 * inventory finds; load and fillFirst both rely on it for those two rules.
 */
#include "arena/model/arena_deck_slots.h"

#include <algorithm>

#include "player/cards/game_inventory.h"
#include "player/cards/game_item.h"

void ArenaDeckSlots::place(int slot, CardId card) {
  // Id 0 skips the duplicate test, because find(0) would report an empty slot and block the call.
  if (!isSlot(slot) || (card != 0 && find(card))) return;
  slots_[slot] = cards_->FindCharSvIndex(card) ? card : 0;
}

void ArenaDeckSlots::empty(int slot) {
  if (isSlot(slot)) slots_[slot] = 0;
}

void ArenaDeckSlots::load(std::span<const CardId> saved) {
  emptyAll();
  for (int slot = 0; slot < std::ssize(saved) && slot < kSlotCount; ++slot) place(slot, saved[slot]);
}

void ArenaDeckSlots::fillFirst(std::span<GameItem* const> cards) {
  const auto count = std::min<std::ptrdiff_t>(std::ssize(cards), kSlotCount);
  // The leading slots are emptied before anything is placed, or place would refuse a card that
  // only changes its position. With 7 and 9 in the first two slots and 9, 7 coming in, 9 would be
  // turned away as a duplicate.
  for (int slot = 0; slot < count; ++slot) slots_[slot] = 0;
  for (CardId& shown : slots_) {
    const bool listed = std::ranges::any_of(cards.first(count), [&](const GameItem* card) {
      return card && (card->m_nSvIndex == shown || sameCharacter(card->m_nSvIndex, shown));
    });
    if (shown != 0 && listed) shown = 0;
  }
  for (int slot = 0; slot < count; ++slot) {
    if (cards[slot]) place(slot, cards[slot]->m_nSvIndex);
  }
}

CardId ArenaDeckSlots::at(int slot) const {
  return isSlot(slot) ? slots_[slot] : 0;
}

std::optional<int> ArenaDeckSlots::find(CardId card) const {
  const auto found = std::ranges::find(slots_, card);
  if (found == slots_.end()) return std::nullopt;
  return static_cast<int>(found - slots_.begin());
}

std::optional<int> ArenaDeckSlots::findEmpty() const {
  return find(0);
}

bool ArenaDeckSlots::sameCharacter(CardId first, CardId second) const {
  const GameItem* one = cards_->FindCharSvIndex(first);
  const GameItem* other = cards_->FindCharSvIndex(second);
  return one && other && one->dataId() == other->dataId();
}

bool ArenaDeckSlots::holdsCharacterOf(CardId card) const {
  return std::ranges::any_of(slots_, [&](CardId shown) { return sameCharacter(card, shown); });
}

float ArenaDeckSlots::battlePoint() const {
  float sum = 0;
  for (const CardId shown : slots_) {
    if (const GameItem* card = cards_->FindCharSvIndex(shown)) sum += card->m_fBattlePoint;
  }
  return sum;
}

std::vector<CardId> ArenaDeckSlots::toSave(int open) const {
  // The clamp keeps the end inside the array: 20 gives fifteen slots, -1 gives none. Empty slots
  // in between stay as 0, so each card keeps its position.
  std::vector<CardId> deck(slots_.begin(), slots_.begin() + std::clamp(open, 0, kSlotCount));
  if (std::ranges::none_of(deck, [](CardId card) { return card != 0; })) deck.clear();
  return deck;
}

bool ArenaDeckSlots::differsFrom(std::span<const CardId> saved) const {
  for (int slot = 0; slot < std::ssize(saved) && slot < kSlotCount; ++slot) {
    if (saved[slot] != slots_[slot]) return true;
  }
  return false;
}
