#pragma once

#include <array>
#include <optional>
#include <vector>

#include "registry/deck_type.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class GameDeckPopup;
class GameDeckSettingCell;
class GameItem;

/// The left half of the deck popup: the slots, their battle point, and the selector of the saved decks.
///
/// It keeps a working deck for every mode, so that changes outlast a change of mode. Showing it drops them all.
class GameDeckInfo : public CGameUI {
 public:
  explicit GameDeckInfo(GameDeckPopup& popup) : popup_{popup} {}

  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  void setPopupMode(eDeckSettingType mode);
  /// As long as the mode has slots, with 0 for an empty one.
  [[nodiscard]] const std::vector<CardId>& workingDeck(eDeckSettingType mode) const;

  /// Replaces whatever stood there. A slot that the mode does not have is refused with a notice.
  void addSlotCard(int slot, GameItem& card);
  void subSlotCard(CardId card);
  /// Empties the squares, and leaves the working decks alone.
  void ResetDeck();
  void setBattlePoint();

  [[nodiscard]] std::optional<int> findSlot(CardId card) const;
  [[nodiscard]] std::optional<int> findEmptySlot() const { return findSlot(0); }
  [[nodiscard]] bool isCheckSlotCard() const;
  /// Null for a slot that is not shown.
  [[nodiscard]] engine::Node* slotPanel(int slot) const;

 private:
  struct Slot {
    engine::Node* panel = nullptr;
    GameDeckSettingCell* square = nullptr;
  };

  /// One of the two arrangements of slots.
  struct SlotLayout {
    engine::Node* root = nullptr;
    std::vector<Slot> slots;
  };

  [[nodiscard]] SlotLayout buildSlots(std::string_view rootName, int count);
  [[nodiscard]] bool usesFourSlots() const;
  [[nodiscard]] const std::vector<Slot>& slots() const;
  [[nodiscard]] std::vector<CardId>& deck();

  void initTempDeck();
  void setDeckTitle();
  void setDeckOpen();
  void setDeckSetting();

  /// A tap on an empty slot.
  void SelectDeckSlot(int slot);
  /// Whether the card may go into an empty slot; otherwise the player is told why not.
  [[nodiscard]] bool isSlotCheck(const GameItem& card);

  void onSortOpen();
  void showSelector(bool open);

  GameDeckPopup& popup_;
  eDeckSettingType mode_ = eDeckSettingType::Stage;
  std::array<std::vector<CardId>, kDeckSettingTypeCount> workingDecks_;
  SlotLayout four_;
  SlotLayout five_;
  engine::Node* selectorHeader_ = nullptr;
  engine::Node* selectorItems_ = nullptr;
};
