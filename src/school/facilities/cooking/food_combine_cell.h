#pragma once

#include <array>

#include "ui/framework/base/game_ui.h"

class FoodMaterialCard;
class GameCombineFacility;
struct DataFoodRecipe;

/// A row of the cafeteria's list, 640x118: the dish, its time and effect, its ingredients, and whether they are held.
class FoodCombineCell : public CGameUI {
 public:
  static constexpr engine::Size kSize{640, 118};

  bool init() override;
  void Start() override;

  /// A null recipe leaves the row as it was.
  void onSetData(GameCombineFacility* owner, const DataFoodRecipe* recipe);
  void setChoice(bool chosen);

 private:
  void onSelect();

  GameCombineFacility* owner_ = nullptr;
  const DataFoodRecipe* recipe_ = nullptr;
  FoodMaterialCard* food_ = nullptr;
  std::array<FoodMaterialCard*, 4> materials_{};
};
