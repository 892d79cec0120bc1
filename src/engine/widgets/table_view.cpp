/*
 * Keeps cells for the lines in view and reuses those that leave it. measureCells turns the
 * source's sizes into running distances in starts_, visibleRange searches these, and fillView
 * recycles the cells outside the range and asks the source for the missing ones. A recycled cell
 * waits in spareCells_, without a parent, until dequeueCell hands it out. Scrolling needs just
 * fillView; a change of the count, the sizes or the view goes through refreshCells, which measures
 * first.
 */
#include "engine/widgets/table_view.h"

#include <algorithm>

namespace engine {

TableView::TableView(TableViewSource& source, Size viewSize) : ScrollView(viewSize), source_(source) {}

void TableView::setDirection(ScrollDirection direction) {
  ScrollView::setDirection(direction);
  restart();
}

void TableView::setFillOrder(FillOrder order) {
  fillOrder_ = order;
  restart();
}

bool TableView::startsAtBottom() const {
  return fillOrder_ == FillOrder::BottomUp && !isHorizontal();
}

void TableView::restart() {
  stopMomentum();
  // Shrinks the container to the view, which brings the offset to 0; when reloadData lets it grow
  // again, the view stands at cell 0.
  setInnerSize({});
  reloadData();
}

void TableView::setContentSize(Size viewSize) {
  ScrollView::setContentSize(viewSize);
  refreshCells();
}

void TableView::reloadData() {
  // Last first, so that each index gets the cell back that it had.
  while (!cells_.empty()) recycle(std::prev(cells_.end()));
  refreshCells();
}

// The cell goes to the end of the spares, so that dequeueCell gives the same one back. Sizes are
// not measured again.
void TableView::updateCell(int index) {
  const auto cell = cells_.find(index);
  if (cell == cells_.end()) return;
  recycle(cell);
  fillView();
}

void TableView::insertCell(int index) {
  // With cells 3, 4 and 5 in view, a line inserted at 4 makes them 3, 5 and 6, and fillView then
  // asks for the missing 4.
  shiftCells(index, 1);
  refreshCells();
}

void TableView::removeCell(int index) {
  // Must go before the shift, or the next cell would find its index taken and emplace would drop
  // it.
  if (const auto cell = cells_.find(index); cell != cells_.end()) recycle(cell);
  shiftCells(index + 1, -1);
  refreshCells();
}

void TableView::shiftCells(int from, int by) {
  Cells shifted;
  for (auto& [index, cell] : cells_) shifted.emplace(index < from ? index : index + by, std::move(cell));
  cells_ = std::move(shifted);
}

Ref<TableViewCell> TableView::dequeueCell() {
  if (spareCells_.empty()) return nullptr;
  Ref<TableViewCell> cell = spareCells_.back();
  spareCells_.pop_back();
  return cell;
}

TableViewCell* TableView::cellAt(int index) const {
  const auto cell = cells_.find(index);
  return cell == cells_.end() ? nullptr : cell->second.get();
}

void TableView::measureCells() {
  const int cellCount = std::max(source_.cellCount(), 0);
  starts_.assign(1, 0);
  for (int index = 0; index < cellCount; ++index) {
    const Size size = source_.cellSize(index);
    // Makes one entry more than there are cells: sizes 50, 30 and 40 give 0, 50, 80 and 120.
    // Negative sizes count as 0, which keeps the entries in order for the binary search.
    starts_.push_back(starts_.back() + std::max(isHorizontal() ? size.width : size.height, 0.0f));
  }
  const Size view = contentSize();
  const Size inner = isHorizontal() ? Size{starts_.back(), view.height} : Size{view.width, starts_.back()};
  setInnerSize(cellCount > 0 ? inner : Size{});
}

void TableView::refreshCells() {
  measureCells();
  for (const auto& [index, cell] : cells_) {
    // Cells past the new count have no start to stand at; fillView recycles them.
    if (index < count()) place(*cell, index);
  }
  fillView();
}

float TableView::distanceOf(Vec2 point) const {
  if (isHorizontal()) return point.x;
  return startsAtBottom() ? point.y : container().contentSize().height - point.y;
}

TableView::Range TableView::visibleRange() const {
  const Vec2 viewCorner{contentSize().width, contentSize().height};
  const auto [near, far] = std::minmax({distanceOf(-offset()), distanceOf(viewCorner - offset())});
  // A cell without a size counts as in view where it stands, so that a source may learn the size from the cell.
  auto first = std::lower_bound(starts_.begin(), starts_.end() - 1, near);
  // The cell before still reaches into view. With starts 0, 50, 80 and 120, near 60 and far 100,
  // the search finds 2 and steps back to 1; the end is 3.
  if (first != starts_.begin() && *first > near) --first;
  const auto end = std::lower_bound(first, starts_.end() - 1, far);
  return {static_cast<int>(first - starts_.begin()), static_cast<int>(end - starts_.begin())};
}

void TableView::fillView() {
  // The source may reload or scroll the table while it fills a cell; the outer call then starts over.
  needsFilling_ = true;
  if (std::exchange(filling_, true)) return;
  while (std::exchange(needsFilling_, false)) {
    const auto [first, end] = visibleRange();
    while (!cells_.empty() && cells_.begin()->first < first) recycle(cells_.begin());
    while (!cells_.empty() && cells_.rbegin()->first >= end) recycle(std::prev(cells_.end()));
    for (int index = first; index < end && !needsFilling_; ++index) {
      if (cells_.contains(index)) continue;
      const Ref<TableViewCell> cell = source_.cellFor(*this, index);
      // The source may have shortened the table meanwhile, and place reads the start of the
      // following line too.
      if (!cell || index >= count()) continue;
      place(*cell, index);
      container().addChild(cell);
      cells_.emplace(index, cell);
    }
  }
  filling_ = false;
}

void TableView::place(TableViewCell& cell, int index) const {
  const float start = starts_[index];
  const float length = starts_[index + 1] - start;
  cell.index_ = index;
  if (isHorizontal()) {
    cell.setContentSize({length, contentSize().height});
    cell.setPosition({start, 0});
  } else {
    cell.setContentSize({contentSize().width, length});
    cell.setPosition({0, startsAtBottom() ? start : container().contentSize().height - start - length});
  }
}

void TableView::recycle(Cells::iterator cell) {
  spareCells_.push_back(std::move(cell->second));
  cells_.erase(cell);
  spareCells_.back()->index_ = TableViewCell::kNoIndex;
  spareCells_.back()->detach();
}

void TableView::onScrolled() {
  fillView();
  source_.onTableScrolled();
}

void TableView::onTouch(TouchPhase phase, const Touch& touch) {
  ScrollView::onTouch(phase, touch);
  // isDragging still tells of the drag that this touch has ended, because it falls in the next
  // update.
  if (phase != TouchPhase::Ended || isDragging() || isTornDown()) return;
  const auto touched = std::ranges::find_if(
      cells_, [&](const Cells::value_type& cell) { return cell.second->containsWorldPoint(touch.location); });
  if (touched != cells_.end()) source_.onCellTouched(*touched->second);
}

void TableView::teardown() {
  // Spare cells are out of the tree, but must end with the table as those in view do.
  for (const auto& cell : std::exchange(spareCells_, {})) {
    container().addChild(cell);
    cell->removeFromParent();
  }
}

}  // namespace engine
