#pragma once

#include <array>

#include "school/facilities/game_school_popup.h"

class NpcBellturiInventory;

/// The warehouse: four safe boxes, for gold and the three stones, each levelled up on its own.
class GameWarehouseBellturi : public GameSchoolPopup {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  [[nodiscard]] NpcBellturiInventory* box(int kind) const;

 private:
  void inventoryRefresh();
  void eventInventoryLevelUpFocusing(int kind);

  std::array<engine::Node*, 4> anchors_{};
  std::array<NpcBellturiInventory*, 4> boxes_{};
};
