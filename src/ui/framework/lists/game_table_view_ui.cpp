/*
 * Feeds a table view that asks back for the count, the sizes and the cells of its rows. The
 * callbacks supply the content: a new cell gets it from createCell, a used one has it refilled by
 * updateCell, and it is found again by its tag. CreateTableView must come first, since nearly
 * everything else works on the table it makes. The count is kept here, so it has to be set before
 * a reload can show it.
 */
#include "ui/framework/lists/game_table_view_ui.h"

#include "common/node_search.h"
#include "engine/layout/layouts.h"
#include "events/layer_event_mgr.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

namespace {

constexpr int kTableTag = 100;
/// Above anything else in the placeholder.
constexpr int kListZOrder = 99;

}  // namespace

void GameTableView::ViewReLoadData() {
  const Range visible = visibleRange();
  // The end of the range is not part of it.
  for (int index = visible.first; index < visible.end; ++index) updateCell(index);
}

// Setting up

GameTableViewUI* GameTableViewUI::createIn(CGameUI& screen, std::string_view placeholder, Node* parent) {
  Node* holder = screen.get(placeholder, parent);
  auto* list = screen.addUI<GameTableViewUI>(holder, kListZOrder);
  // The table has to exist before the direction and the scroll bar are passed on to it. Without a
  // placeholder it is made with an empty size.
  list->CreateTableView(holder ? holder->contentSize() : Size{});
  if (auto* view = dynamic_cast<ScrollView*>(holder)) {
    // The placeholder gives only its settings; the scrolling is left to the table.
    view->setTouchEnabled(false);
    list->SetDirection(view->direction());
    list->table_->setScrollBarEnabled(view->isScrollBarEnabled());
  }
  return list;
}

void GameTableViewUI::CreateTableView(Size viewSize) {
  if (table_) table_->removeFromParent();
  // The source is a private base, so the cast has to be made inside the class.
  table_ = add<GameTableView>(static_cast<TableViewSource&>(*this), viewSize);
  table_->setTag(kTableTag);
  table_->reloadData();
}

void GameTableViewUI::setCells(std::string_view layout, std::function<void(CGameUI&, int)> fill) {
  const Rect box = Layouts::instance().bounds(layout);
  // The layout's name is copied into a string, since the maker runs long after the caller's view
  // of it may have gone.
  const auto make = [this, box, file = std::string{layout}]() -> Ref<Node> {
    const Ref<CGameUI> cell = CreateUI<CGameUI>(ownerLayer());
    // Brings the lower left corner of the layout's box to the cell's origin: a box that starts at
    // (10, -20) moves the content by (-10, 20).
    cell->addCSS(file)->setPosition(-box.origin());
    return cell;
  };
  setCellMaker(box.size(), make,
               [fill = std::move(fill)](Node& cell, int index) { fill(static_cast<CGameUI&>(cell), index); });
}

void GameTableViewUI::setCellMaker(Size size, std::function<Ref<Node>()> make, std::function<void(Node&, int)> fill) {
  sizeOfCell = [size](int) { return size; };
  updateCell = [fill = std::move(fill)](int index, Node* content) {
    if (content) fill(*content, index);
    return content;
  };
  // A new cell is filled by the same function as a used one. It is a copy, so setting updateCell
  // later does not change what createCell does. The Ref from make lives until the returned one has
  // taken the node.
  createCell = [make = std::move(make), refill = updateCell](int index) -> Ref<Node> { return refill(index, make()); };
}

// Reloading

void GameTableViewUI::showRows(size_t count) {
  SetTableViewCount(static_cast<int>(count), true);
  table_->reloadData();
}

void GameTableViewUI::SetTableViewCount(int count, bool keepPlace) {
  // ViewReLoadData compares the two counts. Going from 10 to 12 leaves 10 here and counts as
  // growth; with keepPlace both become 12.
  previousCount_ = keepPlace ? count : count_;
  count_ = count;
}

void GameTableViewUI::ReLoadData() {
  // Momentum from a flick would otherwise carry the view away from the place it is about to be
  // sent to.
  table_->stopMomentum();
  table_->reloadData();
  if (table_->fillOrder() == FillOrder::TopDown) {
    table_->jumpToTop();
  } else {
    table_->setOffset(table_->maxOffset());
  }
}

void GameTableViewUI::ViewReLoadData() {
  // Read before the reload, which may change it.
  const Vec2 old = table_->offset();
  table_->reloadData();
  // An old offset that a shorter list no longer reaches is brought within its limits by the table.
  const bool vertical = table_->direction() == ScrollDirection::Vertical;
  // A horizontal list jumps when the count differs at all, a vertical one only when it has grown:
  // from 5 to 4 rows, the first jumps and the second stays.
  const bool jumps = vertical ? count_ > previousCount_ : count_ != previousCount_;
  table_->setOffset(jumps ? table_->minOffset() : old);
}

void GameTableViewUI::GotoLine(int line) {
  table_->reloadData();
  if (count_ < 2) return;
  const Size way = sizeOfCell ? sizeOfCell(line) * static_cast<float>(line) : Size{};
  const bool vertical = table_->direction() == ScrollDirection::Vertical;
  table_->setOffset(table_->minOffset() + (vertical ? Vec2{0, way.height} : Vec2{way.width, 0}));
}

int GameTableViewUI::insertCellAtIndex(int index) {
  // The count changes first, so that cellCount already gives the new number if the table asks
  // during the insertion.
  ++count_;
  table_->insertCell(index);
  return count_;
}

int GameTableViewUI::removeCellAtIndex(int index) {
  if (count_ == 0) return 0;
  --count_;
  table_->removeCell(index);
  return count_;
}

// Cells

void GameTableViewUI::InsertSize(int index, Size size) {
  if (index == 0) {
    std::map<int, Size> shifted;
    for (const auto& [oldIndex, oldSize] : recordedSizes_) shifted.emplace(oldIndex + 1, oldSize);
    recordedSizes_ = std::move(shifted);
  }
  // A size that is already recorded for the index is kept, since emplace does not overwrite.
  recordedSizes_.emplace(index, size);
}

Size GameTableViewUI::cellSize(int index) {
  if (sizeOfCell) return sizeOfCell(index);
  const auto recorded = recordedSizes_.find(index);
  return recorded == recordedSizes_.end() ? Size{} : recorded->second;
}

Ref<TableViewCell> GameTableViewUI::cellFor(TableView& table, int index) {
  Ref<TableViewCell> cell = table.dequeueCell();
  Ref<Node> content;
  if (cell) {
    // The callback has to give the content back; for null, no size is recorded.
    if (updateCell) content = updateCell(index, cell->childByTag(kContentTag));
  } else {
    cell = make<TableViewCell>();
    if (createCell) content = createCell(index);
    if (content) content->setTag(kContentTag);
    cell->addChild(content);
  }
  if (content && !sizeOfCell) InsertSize(index, content->contentSize());
  return cell;
}

Node* GameTableViewUI::contentAt(int index) const {
  const TableViewCell* cell = table_->cellAt(index);
  return cell ? cell->childByTag(kContentTag) : nullptr;
}

bool GameTableViewUI::lsCellTouch(Vec2 world) const {
  // The table's box is in this list's coordinates, so the point is brought into them first.
  return table_ && table_->boundingBox().contains(toLocal(world));
}

bool GameTableViewUI::GuideIndexSelect(int index, std::string_view childName) {
  Node* child = getChildByName_Tarvo(childName, table_->cellAt(index));
  if (!child || !ownerLayer()) {
    // With nothing to point at, the dark layer would stay over the screen.
    LayerEventMgr::RunLayerEvent(EventId::RemoveBlackLayer);
    return false;
  }
  ownerLayer()->AttachGuideEffect(child, false, false);
  return true;
}
