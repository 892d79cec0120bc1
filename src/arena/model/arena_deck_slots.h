#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "registry/ids.h"

class GameInventory;
class GameItem;

/// What the fifteen slots of the arena deck screen show: a card's server id, or 0 for an empty slot. A card stands in
/// one slot at most, and only a card that the player holds stands in a slot.
class ArenaDeckSlots {
 public:
  static constexpr int kSlotCount = 15;

  explicit ArenaDeckSlots(const GameInventory& cards) : cards_{&cards} {}

  /// Nothing happens when a slot shows the card already. A card that is not held empties the slot.
  void place(int slot, CardId card);
  void empty(int slot);
  void emptyAll() { slots_.fill(0); }
  /// Empties every slot first, so that the saved deck stands exactly as it was saved.
  void load(std::span<const CardId> saved);
  /// Puts the cards into the first slots, in order. The slots after them keep their cards, except those that show one
  /// of the cards, or a card of the same character.
  void fillFirst(std::span<GameItem* const> cards);

  [[nodiscard]] CardId at(int slot) const;
  [[nodiscard]] const std::array<CardId, kSlotCount>& all() const { return slots_; }
  [[nodiscard]] std::optional<int> find(CardId card) const;
  [[nodiscard]] std::optional<int> findEmpty() const;
  /// Whether the card is held and a slot shows a card of the same character, itself included.
  [[nodiscard]] bool holdsCharacterOf(CardId card) const;
  [[nodiscard]] float battlePoint() const;
  /// The first `open` slots, as the server takes them; empty when none of them shows a card.
  [[nodiscard]] std::vector<CardId> toSave(int open) const;
  /// Whether the saved deck differs from the slots that it covers.
  [[nodiscard]] bool differsFrom(std::span<const CardId> saved) const;

 private:
  [[nodiscard]] bool isSlot(int slot) const { return slot >= 0 && slot < kSlotCount; }
  [[nodiscard]] bool sameCharacter(CardId first, CardId second) const;

  const GameInventory* cards_;
  std::array<CardId, kSlotCount> slots_{};
};
