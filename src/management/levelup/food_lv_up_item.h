#pragma once

#include "management/levelup/food_lv_up_card.h"

class CConsumeItem;

/// A food of the level-up screen's list, with the units still to choose. A tap raises `LevelUpFoodAdded` with its id.
class FoodLvUpItem : public FoodLvUpCard {
 public:
  /// Null hides the card.
  void SetFoodItem(const CConsumeItem* held);

 protected:
  void onButtonEnd() override;
};
