#pragma once

#include "school/facilities/cooking/game_combine_facility.h"

struct DataFoodRecipe;

/// The cafeteria: recipes on two tabs, drinks and desserts, and the panel that tells where an ingredient is found.
class GameFoodTuvelinCombine : public GameCombineFacility {
 public:
  bool init() override;

  /// Shows the ingredient's panel; nothing for an id without a row.
  void ShowMeterialInfo(int ingredient);
  [[nodiscard]] static CombineRecipe recipeOf(const DataFoodRecipe& row);

 protected:
  [[nodiscard]] const Shape& shape() const override;
  void showSelection(const CombineRecipe& recipe) override;

 private:
  void selectAffect(const DataFoodRecipe& recipe);
  void onShowInfo(engine::Widget* button);
  void oninfoMoveWorld();

  std::array<engine::Button*, 4> infoButtons_{};
};
