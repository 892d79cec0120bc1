#pragma once

#include <functional>

#include "cards/decks/drop_down.h"
#include "player/cards/card_list.h"

class CGameUI;

/// The filter and order of a deck popup's card list: the attribute menu, the sort key menu and the direction that
/// "button_sort_array" turns, shown by "array_up" and "array_down". All three last from one showing to the next.
class DeckCardOrder {
 public:
  /// Binds the two menus and the direction button of `list`, which owns this. `changed` runs after each change.
  void bind(CGameUI& list, const std::function<void()>& changed);

  /// The player's characters that pass the filter, in the chosen order.
  [[nodiscard]] CardList cards() const;
  /// Shows the arrow of the present direction.
  void showDirection() const;
  void closeMenus();

  /// 0 for every attribute, then the attributes in their order.
  [[nodiscard]] int filter() const { return filter_.choice(); }
  [[nodiscard]] int sortKey() const { return sortKey_.choice(); }
  [[nodiscard]] bool descending() const { return descending_; }

 private:
  CGameUI* list_ = nullptr;
  DropDown filter_;
  DropDown sortKey_;
  bool descending_ = true;
};
