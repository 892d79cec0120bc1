#pragma once

#include "school/facilities/cooking/game_combine_facility.h"

struct DataFoodRecipe;

/// The cafeteria: recipes on two tabs, drinks and desserts, and the panel that tells where an ingredient is found.
class GameFoodTuvelinCombine : public GameCombineFacility {
 public:
  bool init() override;
  void UiEvent() override;

  /// Shows the ingredient's panel; nothing for an id without a row.
  void ShowMeterialInfo(int ingredient);
  [[nodiscard]] static CombineRecipe recipeOf(const DataFoodRecipe& row);

 protected:
  [[nodiscard]] const Shape& shape() const override;
  void showSelection(const CombineRecipe& recipe) override;

 private:
  void selectAffect(const DataFoodRecipe& recipe);
  void onShowInfo(engine::Widget* button);
  /// Leads to the nearest rival that the player may hunt and that leaves the ingredient of the panel, once the city
  /// has been searched; or says what to do first when there is none.
  void oninfoMoveWorld();
  void onMonstersFound();
  void leadToSource();

  std::array<engine::Button*, 4> infoButtons_{};
  int shownIngredient_ = 0;
  bool searching_ = false;
};
