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
  [[nodiscard]] std::vector<CombineRecipe> LoadList(int tab) const override;
  void showSelection(const CombineRecipe& recipe) override;
  void setUpList(GameTableViewUI& list) override;
  CGameUI* addCard(engine::Node* holder) override;
  void paintCard(CGameUI& card, std::string_view picture, bool dark) override;
  [[nodiscard]] bool materialShown(int id) const override;
  [[nodiscard]] bool materialTested(int id) const override { return id != -1 && id != 0; }
  [[nodiscard]] int materialHeld(int id) const override;
  [[nodiscard]] std::string materialPicture(int id) const override;
  [[nodiscard]] GlobalEvent* job() const override;
  void showWork(const GlobalEvent& job, CGameUI& card) override;
  [[nodiscard]] std::optional<std::string> cancelName(const GlobalEvent& job) const override;
  void sendStart(JobStart type, DataId recipe) override;
  void sendComplete(JobFinish type) override;

 private:
  void selectAffect(const DataFoodRecipe& recipe);
  void onShowInfo(engine::Widget* button);
  void oninfoMoveWorld();

  std::array<engine::Button*, 4> infoButtons_{};
};
