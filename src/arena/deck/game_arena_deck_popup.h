#pragma once

#include <optional>

#include "registry/ids.h"
#include "ui/framework/popups/base_popup.h"

class GameArenaDeckInfo;
class GameArenaDeckList;

/// Where the player puts the arena team together: fifteen slots on the left, of which the match grade opens five, ten
/// or all, and the player's characters on the right. One tap chooses a card; a second puts it into the first empty
/// slot, or takes it out of the team. The server's confirmation of a save makes the slots the saved team.
///
/// The popup is made once and kept, so its filter and order last; every showing loads the saved team anew.
class GameArenaDeckPopup : public BasePopup {
 public:
  void Start() override;
  void UiEvent() override;
  void setVisible(bool visible) override;
  /// Offers to save when the slots differ from the saved team.
  bool BackClinkQuestion() override;

  /// Fills the first open slots with the strongest characters.
  void setSlotAutoSelect();
  /// Empties all fifteen slots.
  void initSlot();
  /// Sends the open slots, unless none of them holds a card.
  void deckSettingComplite();

  [[nodiscard]] int openSlotCount() const { return openSlots_; }
  [[nodiscard]] std::optional<CardId> selected() const { return selected_; }
  [[nodiscard]] const GameArenaDeckInfo& slots() const { return *deck_; }
  [[nodiscard]] GameArenaDeckList& list() const { return *list_; }

 private:
  void eventInfoUpdate();
  void eventlistCharSelect(CardId card);
  void eventlistCharSub(CardId card);
  void eventSlotSelect(int slot);
  void eventArenaDeckSetting();

  void doubleTouchCard(CardId card);
  void SubSlotDeck(CardId card);
  void cardChangeMsgPopup(CardId card, int slot);
  void clearSelection();
  void setBattlePoint();

  int openSlots_ = 0;
  GameArenaDeckList* list_ = nullptr;
  GameArenaDeckInfo* deck_ = nullptr;
  std::optional<CardId> selected_;
};
