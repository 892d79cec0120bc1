/*
 * Keeps one list row per march job and matches them up on a one-second timer and whenever the list
 * is shown. Rows of ended marches go first, then each current job refreshes its row or gets a new
 * one. The map finds a row by march id, the order vector mirrors the list from top to bottom, and
 * adding or removing a row must keep both in step with the list widget.
 */
#include "world/popups/marches/game_move_list_ui.h"

#include "engine/widgets/list_view.h"
#include "player/jobs/global_game_event_mgr.h"
#include "world/map/model/arrow_data.h"
#include "world/popups/marches/game_move_list_cell.h"

namespace {

constexpr float kRefreshSeconds = 1.0F;

}  // namespace

bool GameMoveListUI::init() {
  addCSS("ui/Public/Move_status/Move_status.csb");
  list_ = get<engine::ListView>("listview");
  if (!list_) return false;
  addBtnClosePopup("button_exit");
  schedule("refresh", kRefreshSeconds, [this](float) {
    CellUpdate();
    SetMoveList();
  });
  return true;
}

void GameMoveListUI::Start() {
  SetMoveList();
}

void GameMoveListUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  TouchInit(visible, nullptr, false);
  if (!visible) return;
  CellUpdate();
  SetMoveList();
}

void GameMoveListUI::clear() {
  CGameUI::clear();
  if (list_) list_->removeAllItems();
  rows_.clear();
  order_.clear();
}

void GameMoveListUI::CellUpdate() {
  const GlobalGameEventMgr& jobs = *GlobalGameEventMgr::getInstancePtr();
  // Works on a copy, because removeRow erases from order_ and would upset a loop over it.
  for (const MarchId march : std::vector{order_}) {
    if (!jobs.findMarch(march)) removeRow(march);
  }
}

void GameMoveListUI::SetMoveList() {
  const auto& marches = GlobalGameEventMgr::getInstancePtr()->marches;
  for (WorldMoveEvent* job : marches) CreateUpdateMoveCell(*job);
  setNodeVisible("text_not_move", marches.empty());
}

GameMoveListCell* GameMoveListUI::findRow(MarchId march) const {
  const auto found = rows_.find(march);
  return found != rows_.end() ? found->second.get() : nullptr;
}

void GameMoveListUI::CreateUpdateMoveCell(WorldMoveEvent& job) {
  CArrowData& march = *job.arrow;
  if (GameMoveListCell* row = findRow(march.id)) {
    // A row is kept only for the same kind and parent, since these decide which row type is right.
    // When Attack turns into ReturnWin, the row is removed and a new one is added at the end.
    if (row->kind() == march.kind && row->parentId() == march.parentId) return row->SetArrowData(march);
    removeRow(march.id);
  }
  CreateMoveCell(job);
}

void GameMoveListUI::CreateMoveCell(WorldMoveEvent& job) {
  CArrowData& march = *job.arrow;
  engine::Ref<GameMoveListCell> row;
  if (isStayingMarch(march.kind, march.parentId)) {
    row = CreateUI<GameMoveStayCell>(ownerLayer());
  } else {
    row = CreateUI<GameMoveUnitCell>(ownerLayer());
  }
  if (!row) return;
  // The row is started and filled before it is registered and added, so the list does not receive
  // a blank one.
  row->Start();
  row->SetArrowData(march);
  rows_[march.id] = row;
  order_.push_back(march.id);
  AddListView(row, list_);
}

void GameMoveListUI::removeRow(MarchId march) {
  const auto found = rows_.find(march);
  if (found == rows_.end()) return;
  // The list is searched for the row's parent, the item that holds it, not for the row itself. If
  // the item is not found, the row is still dropped from both containers.
  if (const auto index = list_->indexOf(found->second->parent())) list_->removeItem(*index);
  std::erase(order_, march);
  rows_.erase(found);
}
