/*
 * Shows the arrivals as a table that holds only their ids. A reload copies the id list, and each
 * cell looks up its record when it is drawn, so the two steps read the manager at different times.
 * SetRokArriveList has to run first, since it creates the table that ReLoadData fills.
 */
#include "school/services/security/game_rok_arrive_list_asset.h"

#include "player/school/lobby_npc_manager.h"
#include "school/services/security/game_rok_arrive.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "world/map/model/arrive_list_mgr.h"

void GameRokArriveListAsset::SetRokArriveList(engine::Node* emptyNotice, engine::Node& placeholder) {
  emptyNotice_ = emptyNotice;
  table_ = GameTableViewUI::createIn(*this, placeholder.name(), &placeholder);
  table_->setCells<GameRokArrive>(GameRokArrive::kSize,
                                  [this](GameRokArrive& cell, int index) { UpdateItemCell(cell, index); });
}

void GameRokArriveListAsset::ReLoadData(bool full) {
  ids_ = NArriveListMgr::getInstancePtr()->GetArriveList();
  if (emptyNotice_) emptyNotice_->setVisible(ids_.empty());
  if (!table_) return;
  if (full) {
    table_->SetTableViewCount(static_cast<int>(ids_.size()));
    table_->ReLoadData();
  } else {
    table_->showRows(ids_.size());
  }
}

void GameRokArriveListAsset::UpdateItemCell(GameRokArrive& cell, int index) const {
  // An index past the copied ids leaves the cell as it was, so a late draw cannot read outside the
  // vector.
  if (index < 0 || index >= std::ssize(ids_)) return;
  const WorldArriveData* arrival =
      NArriveListMgr::getInstancePtr()->FindArriveData(ids_[static_cast<std::size_t>(index)]);
  cell.SetRokArrive(arrival, LobbyNpcManager::getInstancePtr()->npcLevel(SchoolNpc::Security));
}
