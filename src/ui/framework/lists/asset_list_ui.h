#pragma once

#include <deque>
#include <vector>

#include "ui/framework/base/game_ui.h"

/// Shows a long row of items in a plain list view, through a small pool of cells that moves along them.
class AssetListUI : public CGameUI {
 public:
  /// The owner fills all of these. The list view is the owner's, and may go first.
  engine::Weak<engine::ListView> listView;
  std::deque<engine::Ref<CGameUI>> pool;
  std::vector<engine::Ref<engine::Object>> items;
  engine::Size itemSize;
  /// How many cells are in the list view at once, and how many of them move in one shift.
  int window = 0;
  int step = 1;

  /// These put a cell into the list view, inside a widget of the item size.
  void MakeWidgetPush(CGameUI& cell);
  void MakeWidgetIndex(CGameUI& cell, int index);

  /// Empties the list view and the cells.
  void InitListView();
  /// Shows the items from this one on.
  void ListMove(int first);
  /// Brings an item into view.
  void AutoMoveIndex(int index);
  /// These shift the window by up to a step, and give the number of cells moved.
  int RightorDownUpdate();
  int LeftOrUpUpdate();

  /// For the list view's touch callback: a new touch shifts the window when the view is near one of its ends.
  void onListViewTouch(engine::Widget* sender, engine::TouchPhase phase);
  void ListViewMoveUpdate();

  void clear() override;

 protected:
  /// Takes the cells out of the list view, which may outlive the list.
  void teardown() override { clear(); }

 private:
  [[nodiscard]] int itemCount() const { return static_cast<int>(items.size()); }
  void emptyListView();
  void showItem(CGameUI& cell, int index);

  /// The item after the last one shown.
  int nextIndex_ = -1;
};
