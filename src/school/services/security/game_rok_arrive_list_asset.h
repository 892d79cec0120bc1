#pragma once

#include <vector>

#include "ui/framework/base/game_ui.h"

class GameTableViewUI;
class GameRokArrive;

/// The gatehouse's list of alerts, one cell per arrival, in the order of their ids. It draws into a placeholder of its
/// owner's layout:
///
///     alerts_ = addUI<GameRokArriveListAsset>();
///     alerts_->SetRokArriveList(get("bg_notice"), *get("listview"));
///     alerts_->ReLoadData(true);
class GameRokArriveListAsset : public CGameUI {
 public:
  /// `emptyNotice`, which may be null, shows while nothing is on its way.
  void SetRokArriveList(engine::Node* emptyNotice, engine::Node& placeholder);
  /// Reads the arrivals anew; with `full` it goes back to the first cell.
  void ReLoadData(bool full);

  [[nodiscard]] const std::vector<int>& arrivalIds() const { return ids_; }

 private:
  void UpdateItemCell(GameRokArrive& cell, int index) const;

  std::vector<int> ids_;
  engine::Weak<engine::Node> emptyNotice_;
  engine::Weak<GameTableViewUI> table_;
};
