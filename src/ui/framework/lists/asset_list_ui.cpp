/*
 * Moves a small pool of cells along a long list of items. The pool's order mirrors the order in
 * the list view, and nextIndex_ marks where the shown run of items ends. ListMove lays out a fresh
 * run, and the two shift methods then take cells from one end and put them in at the other. A
 * touch near an end triggers such a shift, after which the offset is corrected so that the items
 * seem to stay where they were.
 */
#include "ui/framework/lists/asset_list_ui.h"

#include "engine/widgets/list_view.h"

using namespace engine;

namespace {

/// How near to an end the view must be for the window to shift.
constexpr float kShiftMargin = 20;

}  // namespace

void AssetListUI::MakeWidgetPush(CGameUI& cell) {
  MakeWidgetIndex(cell, static_cast<int>(listView->itemCount()));
}

void AssetListUI::MakeWidgetIndex(CGameUI& cell, int index) {
  // The wrapper is made anew for each insertion and goes with its list item; only the cell inside
  // it is kept.
  const auto wrapper = make<Widget>(itemSize);
  wrapper->addChild(&cell);
  listView->insertItem(wrapper, static_cast<size_t>(index));
}

void AssetListUI::emptyListView() {
  // The cells are used again, so they must not be torn down with their wrappers.
  for (CGameUI* cell : pool) cell->detach();
  if (listView) listView->removeAllItems();
}

void AssetListUI::showItem(CGameUI& cell, int index) {
  // The cell still hangs in the wrapper of its former place, and must leave it before a new one
  // takes it in.
  cell.detach();
  cell.SetItem(items[static_cast<size_t>(index)]);
  cell.setVisible(true);
}

void AssetListUI::InitListView() {
  emptyListView();
  for (CGameUI* cell : pool) {
    cell->SetItem(nullptr);
    cell->setVisible(false);
  }
}

void AssetListUI::ListMove(int first) {
  emptyListView();
  nextIndex_ = first;
  for (CGameUI* cell : pool) {
    // Cells left over at the end of the items stay out of the list view.
    if (nextIndex_ < 0 || nextIndex_ >= itemCount()) break;
    showItem(*cell, nextIndex_++);
    MakeWidgetPush(*cell);
  }
}

void AssetListUI::AutoMoveIndex(int index) {
  if (index < 0 || index >= itemCount()) return;
  // Puts the item last in the window, unless it is among the first ones. With a window of 5, item
  // 7 gives a run from 3 to 7, and the view jumps to place 4.
  const int first = index < window ? 0 : index - window + 1;
  ListMove(first);
  listView->setVisible(true);
  listView->jumpToItem(static_cast<size_t>(index - first));
}

int AssetListUI::RightorDownUpdate() {
  int moved = 0;
  for (; moved < step && nextIndex_ >= 0 && nextIndex_ < itemCount() && !pool.empty(); ++moved) {
    // The Ref holds the cell while it is out of the pool.
    const Ref<CGameUI> cell = pool.front();
    pool.pop_front();
    pool.push_back(cell);
    showItem(*cell, nextIndex_++);
    listView->removeItem(0);
    MakeWidgetIndex(*cell, window - 1);
  }
  return moved;
}

int AssetListUI::LeftOrUpUpdate() {
  int moved = 0;
  for (; moved < step && nextIndex_ > window && !pool.empty(); ++moved) {
    const Ref<CGameUI> cell = pool.back();
    pool.pop_back();
    pool.push_front(cell);
    // The run starts at nextIndex_ - window. With a window of 5 and nextIndex_ 12, items 7 to 11
    // are shown; nextIndex_ drops to 11 and item 6 comes in at the front.
    showItem(*cell, --nextIndex_ - window);
    listView->removeItem(listView->itemCount() - 1);
    MakeWidgetIndex(*cell, 0);
  }
  return moved;
}

void AssetListUI::onListViewTouch(Widget* /*sender*/, TouchPhase phase) {
  if (phase == TouchPhase::Began) ListViewMoveUpdate();
}

void AssetListUI::ListViewMoveUpdate() {
  if (itemCount() <= window || listView->itemCount() == 0) return;
  const bool horizontal = listView->direction() == ScrollDirection::Horizontal;
  // Items run to the right or down, and the offset moves the other way.
  const Vec2 onward = horizontal ? Vec2{-1, 0} : Vec2{0, 1};
  const float range = -(horizontal ? listView->minOffset().x : listView->minOffset().y);
  if (range <= 0) return;

  const Vec2 offset = listView->offset();
  // Counts from the first item in both directions. A vertical view starts at its smallest offset:
  // with a range of 300, offset -300 gives 0 and offset -10 gives 290.
  const float scrolled = horizontal ? -offset.x : range + offset.y;
  int shifted = 0;
  if (scrolled >= range - kShiftMargin) shifted += RightorDownUpdate();
  if (scrolled <= kShiftMargin) shifted -= LeftOrUpUpdate();

  const float length = horizontal ? listView->innerSize().width : listView->innerSize().height;
  const float itemLength = length / static_cast<float>(listView->itemCount());
  // Moves the offset back by the length of the shifted items, taking all as equally long. One
  // shift onward with items of 100 turns a vertical offset of -10 into -110.
  listView->setOffset(offset - onward * (itemLength * static_cast<float>(shifted)));
}

void AssetListUI::clear() {
  // The cells must leave the list view before the pool lets go of them.
  emptyListView();
  items.clear();
  pool.clear();
  CGameUI::clear();
}
