#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "data/records/affect.h"
#include "player/cards/card_list.h"
#include "registry/ids.h"

class GameInventory;
class GameItem;

/// The world-skill deck as the player edits it before saving: a leader, who is the representative character, and six
/// slots of character cards. Cards are kept by server id, so one that leaves the inventory reads as an empty place.
class WorldSkillDeckEdit {
 public:
  static constexpr int kSlotCount = 6;
  static constexpr int kLeader = -1;

  /// What saving has to send.
  struct Save {
    std::optional<CardId> representative;      ///< A new leader.
    bool leaveDeck = false;                    ///< Every slot was emptied.
    std::optional<std::vector<CardId>> slots;  ///< The six slots, 0 for an empty one.
    [[nodiscard]] bool sendsAnything() const { return representative || leaveDeck || slots; }
  };

  explicit WorldSkillDeckEdit(const GameInventory& inventory) : inventory_(inventory) {}

  /// Takes the representative character and the saved deck. Ids that name no card load as empty places.
  void load(CardId representative, std::span<const uint32_t> saved);

  /// Null for an empty place, or a place outside the deck.
  [[nodiscard]] GameItem* leader() const;
  [[nodiscard]] GameItem* slot(int slot) const;
  /// The leader for `kLeader`.
  [[nodiscard]] GameItem* place(int place) const { return place == kLeader ? leader() : slot(place); }
  /// A place outside the deck is left alone; null empties the place.
  void setPlace(int place, const GameItem* card);
  void clearSlots();
  [[nodiscard]] static bool holdsSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

  /// Whether the card is the leader or in a slot.
  [[nodiscard]] bool isSlotCard(CardId card) const;
  /// Whether another place than `place` holds a card of that character: for a slot the leader and the other slots,
  /// for the leader the six slots.
  [[nodiscard]] bool isSameType(int place, DataId character) const;
  /// Fills the empty slots in order from `cards`, in one walk: a card that is already placed is passed over, and so is
  /// one whose character is in the deck already, for which `refused` is called.
  void autoFill(const CardList& cards, const std::function<void()>& refused);

  /// The leader's two world skills and the normal skill of each slot.
  [[nodiscard]] WorldAffect bonus() const;

  [[nodiscard]] Save saveSteps() const;
  /// Whether saving would change nothing.
  [[nodiscard]] bool unchanged() const { return !saveSteps().sendsAnything(); }

 private:
  [[nodiscard]] GameItem* find(CardId card) const;

  const GameInventory& inventory_;
  CardId representative_ = 0;
  std::array<CardId, kSlotCount> saved_{};
  CardId leader_ = 0;
  std::array<CardId, kSlotCount> slots_{};
};
