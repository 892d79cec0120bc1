#pragma once

#include "school/facilities/cooking/game_combine_facility.h"

struct DataFoodRecipe;

/// The cafeteria: recipes on two tabs, drinks and desserts, and the panel that tells where an ingredient is found.
class GameFoodTuvelinCombine : public GameCombineFacility {
 public:
  bool init() override;
  /// Closing gives up a "Find it" whose search has not come back: its answer leads nowhere, unless "Find it" is
  /// asked again before it comes.
  void setVisible(bool visible) override;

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
  /// has been searched; or says what to do first when there is none. Only the answer to its own search leads: a
  /// refused one has been told by the error box, and results that others asked for, or the other news of the same
  /// event, lead nowhere.
  void oninfoMoveWorld();
  void onMonstersFound(ResultCode code);
  void leadToSource();

  std::array<engine::Button*, 4> infoButtons_{};
  int shownIngredient_ = 0;
  /// The player waits for the search to lead.
  bool searching_ = false;
  /// The cafeteria's search has not come back, whether or not it is still waited for.
  bool searchOnItsWay_ = false;
};
