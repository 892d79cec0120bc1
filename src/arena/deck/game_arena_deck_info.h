#pragma once

#include <array>
#include <optional>
#include <span>

#include "arena/model/arena_deck_slots.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class GameArenaDeckSettingSlotSquare;
class GameItem;

/// The left half of the arena deck popup: the fifteen slots, the locks that the player's standing keeps shut, the
/// deck's battle point, and the star signs of the week with the time that the week has left.
///
/// A tap on a card in a slot raises `ArenaSlotCardTapped`, one on the slot itself `ArenaSlotTapped`; a filled slot
/// raises both, the card's first.
class GameArenaDeckInfo : public CGameUI {
 public:
  static constexpr int kSlotCount = ArenaDeckSlots::kSlotCount;

  GameArenaDeckInfo();

  bool init() override;
  void Start() override;

  /// Shows the saved deck, with all fifteen slots emptied first, then the locks and the week.
  void setUI();
  /// Redraws what new arena information changes: the star signs of the week and of the cards, the locks and the week's
  /// time. The slots stay as the player left them, saved or not.
  void refreshInfo();
  void setRatingUI();
  void setZodiacIcon();

  /// Nothing happens when a slot shows the card already; a card that is not held empties the slot.
  void setSlotCard(int slot, CardId card);
  void emptySlot(int slot);
  void initSlot();
  /// The cards go into the first slots, in order; see `ArenaDeckSlots::fillFirst`.
  void fillFirst(std::span<GameItem* const> cards);
  void setBattlePoint();

  [[nodiscard]] bool isCheckOverlapCardType(CardId card) const { return slots_.holdsCharacterOf(card); }
  [[nodiscard]] bool isCheckSlotIndexEmpty(int slot) const { return slots_.at(slot) == 0; }
  [[nodiscard]] std::optional<int> findEmptySlot() const { return slots_.findEmpty(); }
  [[nodiscard]] bool isInUISlot(CardId card) const { return card != 0 && slots_.find(card).has_value(); }
  [[nodiscard]] const ArenaDeckSlots& slots() const { return slots_; }
  [[nodiscard]] GameArenaDeckSettingSlotSquare* square(int slot) const { return squares_.at(slot); }

 private:
  void showSlots();
  void showSlot(int slot);

  std::array<GameArenaDeckSettingSlotSquare*, kSlotCount> squares_{};
  std::array<engine::Button*, kSlotCount> slotButtons_{};
  ArenaDeckSlots slots_;
};
