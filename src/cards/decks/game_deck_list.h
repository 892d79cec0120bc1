#pragma once

#include <vector>

#include "cards/decks/deck_card_order.h"
#include "registry/deck_type.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class DeckSettingAddUI;
class GameDeckPopup;
class GameItem;
class GameTableViewUI;
struct sWorldMoveSoldier;

/// The right half of the deck popup: the player's characters with their filter and order, and the buttons that fill,
/// empty and complete the deck. Filter and order are kept from one showing to the next.
class GameDeckList : public CGameUI {
 public:
  explicit GameDeckList(GameDeckPopup& popup) : popup_{popup} {}

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// Dims the cards that stand in the deck or are not ready.
  void SlotDeckSetting();
  /// Takes the dimming off a card that leaves the deck.
  void subSlotCard(CardId card);
  /// Shows this card, and no other, as chosen.
  void markChosen(const GameItem* chosen);

  /// Whether the mode's working deck differs from the stored one.
  [[nodiscard]] bool deckEditCheck(eDeckSettingType mode) const;
  /// Saves a changed deck, or closes the popup and hands the deck to its opener.
  void setDeckComplite();

  /// Null when the first row is not in view.
  [[nodiscard]] engine::Node* firstCardButton() const;

 private:
  void setListType();
  void setListData();
  void clearMarks();
  void fillRow(DeckSettingAddUI& cell, int row) const;
  void refreshTableView();
  void setCardCount();

  void rearrange();
  void setSlotAutoSelect();
  void onInitDeck();

  static void setDefSoldierDeck(sWorldMoveSoldier& defence);
  void compliteEvent();

  GameDeckPopup& popup_;
  GameTableViewUI* table_ = nullptr;
  std::vector<engine::Weak<GameItem>> cards_;
  DeckCardOrder order_;
};
