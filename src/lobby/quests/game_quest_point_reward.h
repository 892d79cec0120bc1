#pragma once

#include <array>

#include "ui/framework/popups/game_popup.h"

class GameRewardItem;

/// Shows what one threshold of the daily points pays, and claims it.
class GameQuestPointReward : public InsideBgPopup {
 public:
  bool init() override;
  void Start() override;

  /// By its place among the point rewards, which must exist.
  void SetReward(size_t index);

 private:
  void onReward(engine::Widget* button);

  size_t index_ = 0;
  std::array<GameRewardItem*, 4> cells_{};
  /// The frames that hold the cells, and where the layout puts them along the row.
  std::array<engine::Node*, 4> slots_{};
  std::array<float, 4> slotPlaces_{};
};
