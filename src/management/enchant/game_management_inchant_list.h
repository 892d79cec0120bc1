#pragma once

#include <array>

#include "management/popup/management_panel_roles.h"
#include "player/cards/card_list.h"
#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

namespace engine {
class Button;
class Sprite;
class Text;
}  // namespace engine
class GameTableViewUI;

/// The right half of the management popup while a card is enchanted: the cards that may serve as materials, four
/// to a row, in one of four orders. A tap on a card goes to the management popup, which marks it and tells the
/// enchant panel; this list only shows the marks.
///
/// A rebuild clears the marks of the cards that it lists, so a re-sort hides the ticks of the chosen materials.
class GameManagementInchantList : public ManagementMaterialList {
 public:
  static constexpr int kColumns = 4;
  static constexpr int kSortKinds = 4;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void clear() override {}
  /// Showing sets the order to ascending.
  void setVisible(bool visible) override;

  /// 0 character cards, 1 equipment; rebuilds with the sort list closed.
  void setManagementType(int type) override;
  /// 1 level-up materials, 2 enchant materials, 3 a third choice that also takes injured characters. No rebuild.
  void setListStateType(int state) override;
  /// Redraws the rows in view, where they are.
  void refreshTableView() override;
  void setListDataType(int type);

  [[nodiscard]] const CardList& shownCards() const { return shown_; }
  [[nodiscard]] int listState() const { return listState_; }
  [[nodiscard]] int dataType() const { return dataType_; }
  [[nodiscard]] bool isDescending() const { return descending_; }
  [[nodiscard]] int sortKind() const { return sortKind_; }

 private:
  void fillRow(CGameUI& row, int index);
  void showSortButtons(bool shown);
  void showOrder();
  void dropSlotHighlight();

  void onSortOpen();
  void onSortChange();
  void onSort(engine::Widget* sender);

  void eventLevelUpSelect(CardId target, int type);
  void eventInchantSelect(CardId target, int type);
  void selectFor(CardId target, int type, int state);
  void eventMaterialFocusing(int unused);

  GameTableViewUI* list_ = nullptr;
  engine::Node* notice_ = nullptr;
  engine::Text* sortName_ = nullptr;
  engine::Node* arrayUp_ = nullptr;
  engine::Node* arrayDown_ = nullptr;
  std::array<engine::Button*, kSortKinds> sortButtons_{};
  CardId target_ = 0;
  int dataType_ = 0;
  bool sortOpen_ = false;
  int sortKind_ = 0;
  int listState_ = 0;
  bool descending_ = false;
  CardList shown_;
};
