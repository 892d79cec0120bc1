#pragma once

#include <array>
#include <vector>

#include "engine/scene/ref.h"
#include "management/model/management_cards.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class GameItem;
class GameManagementPopup;
class GameTableViewUI;
class ManagementAddUI;

/// The right half of the management popup: the player's characters or equipment, four to a row, in one of eight
/// orders, with the count against the inventory's room and the button that buys more. In selling it lists only what
/// may be sold, and sells what the player marks.
///
/// Tab, order and direction are kept from one showing to the next; the states are those of `ManagementListState`.
class GameManagementList : public CGameUI {
 public:
  static constexpr int kSortKeyCount = 4;

  explicit GameManagementList(GameManagementPopup& popup) : popup_{popup} {}

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override {}

  /// For an opening from the HUD: the characters, browsing, descending, with the representative first.
  void setFirstOpen();
  /// Switches to a tab, 0 or 1 (-1 keeps the tab), and rebuilds.
  void setManagementType(int tab, bool unused);
  /// Browsing scrolls to the focused card; another state redraws where the list stands.
  void setListStateType(int state);
  /// Rebuilds the cards of the tab; a full reload goes back to the top.
  void setListDataType(int tab, bool fullReload);
  /// True scrolls to the first focused card; false redraws where the list stands.
  void refreshTableView(bool scroll);
  void setListSellMode(bool on) { sellMode_ = on; }
  void setCountUI();
  /// The candidates for an automatic pick of enchant materials; see `autoMaterialCards`.
  [[nodiscard]] CardList getAutoLevelList(int kind, const GameItem* target) const;
  void onTabButton(int tab);
  void PopupInvenExpansion();

  [[nodiscard]] int tab() const { return tab_; }
  [[nodiscard]] int listState() const { return state_; }
  [[nodiscard]] int sortKey() const { return sortKey_; }
  [[nodiscard]] bool isDescending() const { return descending_; }
  [[nodiscard]] const std::vector<engine::Weak<GameItem>>& currentCards() const { return cards_; }
  [[nodiscard]] GameTableViewUI* table() const { return table_; }
  /// The first listed card with the id, or null.
  [[nodiscard]] GameItem* findListed(CardId id) const;
  /// Focuses the listed cards with the id, and none else.
  void focusListed(CardId id);
  /// The card button in the first row and column, or null when that row is not made.
  [[nodiscard]] engine::Node* firstCardButton() const;

  // Selling
  void onSell();
  void onSellCancel();
  void onSellComplite();
  void onSellSelect();
  void setTextSellPrice();
  [[nodiscard]] static int64_t salePrice(std::span<const engine::Weak<GameItem>> cards);

 private:
  void fillRow(ManagementAddUI& row, int index) const;
  void onViewSortList();
  void onSortOption(int key);
  void onSortArray();
  void setListSortCheck(int key);
  void hideSortOptions();
  void showDirection();
  void clearTabNewMarks() const;
  void onTab(int tab);
  void onHideEvent();

  void eventSellAutoSelect(bool n, bool r, bool sr, bool ssr, bool g1, bool g2, bool g3, bool g4, bool g5, bool g6);
  void eventSell();
  void eventCardsChanged();
  void eventGuideFocus(int unused);
  void eventGuideFocusNext();

  GameManagementPopup& popup_;
  GameTableViewUI* table_ = nullptr;
  std::array<engine::Button*, 2> tabs_{};
  std::vector<engine::Weak<GameItem>> cards_;
  int tab_ = 0;
  int state_ = 0;
  int sortKey_ = 0;
  bool descending_ = true;
  bool sortShown_ = false;
  bool sellMode_ = false;
  bool representFirst_ = false;
  bool freshCount_ = false;
};
