#pragma once

#include <span>
#include <vector>

#include "school/services/game_def_soldier_list.h"

class GameTableViewUI;

/// A list of soldiers with their counts and battle points, three to a row, the highest id first. It draws into a
/// placeholder of its owner's layout:
///
///     soldiers_ = addUI<GameDefSoldierAsset>();
///     soldiers_->SetDefSoldier(get("text_empty"), *get("listview"));
///     soldiers_->LoadSoldierData(ids, counts);
///     soldiers_->ReLoadData(true);
class GameDefSoldierAsset : public CGameUI {
 public:
  /// Call it before `SetDefSoldier`.
  void setRowScale(float scale) { rowScale_ = scale; }
  /// Puts the list in the placeholder's place. `emptyNotice`, which may be null, shows while there is no soldier.
  void SetDefSoldier(engine::Node* emptyNotice, engine::Node& placeholder);

  /// Takes one count for each id. Nothing is redrawn before `ReLoadData`.
  void LoadSoldierData(std::span<const DataId> ids, std::span<const int> counts);
  /// With `full` it goes back to the first row.
  void ReLoadData(bool full);
  [[nodiscard]] double totalBattlePoint() const { return total_; }

  void clear() override;

 private:
  static void SetSoldierBattlePoint(sListSoldier& entry);
  void UpdateSoldierCell(GameDefSoldierList& cell, int row) const;

  float rowScale_ = 1;
  double total_ = 0;
  std::vector<sListSoldier> entries_;
  engine::Weak<engine::Node> emptyNotice_;
  engine::Weak<GameTableViewUI> table_;
};
