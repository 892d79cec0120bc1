#pragma once

#include <map>
#include <vector>

#include "registry/ids.h"
#include "ui/framework/base/game_ui.h"

class GameMoveListCell;
class WorldMoveEvent;

/// The player's marches, one row each, refreshed every second. Rows stay in place while their march keeps its kind and
/// its leader; one that changes moves to the end.
class GameMoveListUI : public CGameUI {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;
  void clear() override;

  /// Drops the rows whose march has ended.
  void CellUpdate();
  /// Adds or refreshes a row for every march.
  void SetMoveList();

  /// Null when there is none.
  [[nodiscard]] GameMoveListCell* findRow(MarchId march) const;
  /// In the order of the list.
  [[nodiscard]] const std::vector<MarchId>& rowOrder() const { return order_; }

 private:
  void CreateUpdateMoveCell(WorldMoveEvent& job);
  void CreateMoveCell(WorldMoveEvent& job);
  void removeRow(MarchId march);

  std::map<MarchId, engine::Ref<GameMoveListCell>> rows_;
  std::vector<MarchId> order_;
  engine::ListView* list_ = nullptr;
};
