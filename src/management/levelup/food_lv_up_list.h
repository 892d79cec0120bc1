#pragma once

#include <array>

#include "ui/framework/base/game_ui.h"

class CConsumeItem;
class FoodLvUpItem;

/// A row of the level-up screen's food list: four foods.
class FoodLvUpList : public CGameUI {
 public:
  static constexpr int kColumns = 4;
  static constexpr engine::Size kSize{628, 225};

  bool init() override;
  void Start() override;

  /// Null hides the place.
  void setFood(int column, const CConsumeItem* held);
  [[nodiscard]] FoodLvUpItem* item(int column) const;

 private:
  std::array<FoodLvUpItem*, kColumns> items_{};
};
