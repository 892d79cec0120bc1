#pragma once

#include <vector>

#include "cards/decks/deck_card_order.h"
#include "engine/scene/ref.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class ArenaDeckSettingAddUI;
class GameArenaDeckPopup;
class GameItem;
class GameTableViewUI;

/// The right half of the arena deck popup: the player's characters four to a row, with an attribute filter, a sort
/// key and an order, which last from one showing to the next, and the buttons that fill, empty and save the deck.
class GameArenaDeckList : public CGameUI {
 public:
  static constexpr int kSortKeyCount = 4;

  explicit GameArenaDeckList(GameArenaDeckPopup& popup) : popup_{popup} {}

  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// Filters and sorts the cards anew, clears their marks and goes back to the top.
  void setListType();
  void setCardCount();
  /// Refills the rows in view, where they are.
  void refreshTableView();
  /// Shows this card, and no other, as chosen; 0 chooses none.
  void markSelected(CardId card);
  /// Takes the chosen mark off every card, then refreshes.
  void setSelectInit() { markSelected(0); }

  [[nodiscard]] int filter() const { return order_.filter(); }
  [[nodiscard]] int sortKey() const { return order_.sortKey(); }
  [[nodiscard]] bool descending() const { return order_.descending(); }
  [[nodiscard]] const std::vector<engine::Weak<GameItem>>& cards() const { return cards_; }
  [[nodiscard]] GameTableViewUI* table() const { return table_; }

 private:
  void fillRow(ArenaDeckSettingAddUI& row, int index) const;
  void closeMenus();

  GameArenaDeckPopup& popup_;
  GameTableViewUI* table_ = nullptr;
  std::vector<engine::Weak<GameItem>> cards_;
  DeckCardOrder order_;
};
