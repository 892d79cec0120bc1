/*
 * Turns soldier ids and counts into a table of cards. Loading works out the battle points, their
 * total and the order; `ReLoadData` then sets the number of rows, and the table calls back to fill
 * each cell from the sorted entries. `SetDefSoldier` has to come before `ReLoadData`, which
 * otherwise has no table to fill.
 */
#include "school/services/game_def_soldier_asset.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/school.h"
#include "ui/framework/lists/game_table_view_ui.h"
#include "world/map/model/soldier_rules.h"

namespace {

constexpr int kColumns = GameDefSoldierList::kColumns;

}  // namespace

void GameDefSoldierAsset::SetDefSoldier(engine::Node* emptyNotice, engine::Node& placeholder) {
  emptyNotice_ = emptyNotice;
  table_ = GameTableViewUI::createIn(*this, placeholder.name(), &placeholder);
  table_->setCells<GameDefSoldierList>(GameDefSoldierList::kSize * rowScale_,
                                       [this](GameDefSoldierList& cell, int row) { UpdateSoldierCell(cell, row); });
}

void GameDefSoldierAsset::LoadSoldierData(std::span<const DataId> ids, std::span<const int> counts) {
  total_ = 0;
  entries_.clear();
  // Stops at the shorter list, so an id without a count is dropped.
  for (size_t index = 0; index < std::min(ids.size(), counts.size()); ++index) {
    sListSoldier entry{ids[index], counts[index]};
    SetSoldierBattlePoint(entry);
    total_ += entry.battlePoint;
    entries_.push_back(entry);
  }
  std::ranges::stable_sort(entries_, std::greater{}, &sListSoldier::id);
}

void GameDefSoldierAsset::SetSoldierBattlePoint(sListSoldier& entry) {
  const auto* soldier = gameTables().probe<DataSolder>(entry.id);
  // An id missing from the table stays in the list but adds nothing to the total.
  entry.battlePoint = soldier ? soldierBattlePoint(*soldier, entry.count) : 0;
}

void GameDefSoldierAsset::ReLoadData(bool full) {
  if (emptyNotice_) emptyNotice_->setVisible(entries_.empty());
  if (!table_) return;
  // Rounds up: seven soldiers at three to a row give (7 + 2) / 3 = 3 rows.
  const int rows = (static_cast<int>(entries_.size()) + kColumns - 1) / kColumns;
  if (full) {
    table_->SetTableViewCount(rows);
    table_->ReLoadData();
  } else {
    table_->showRows(rows);
  }
}

void GameDefSoldierAsset::UpdateSoldierCell(GameDefSoldierList& cell, int row) const {
  cell.setScale(rowScale_);
  // The last row may be partly filled, so cards without an entry must stay hidden.
  cell.SlotAllHide();
  for (int column = 0; column < kColumns; ++column) {
    const int index = row * kColumns + column;
    if (index < std::ssize(entries_)) cell.InsertDefSoldier(column, entries_[index]);
  }
}

void GameDefSoldierAsset::clear() {
  entries_.clear();
  CGameUI::clear();
}
