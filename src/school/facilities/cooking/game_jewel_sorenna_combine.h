#pragma once

#include <memory>

#include "school/facilities/cooking/game_combine_facility.h"

class JewelAffect;
struct DataJewelTable;

/// The jeweller: jewels on six tabs, each made of other jewels. Those set in the jewel deck do not count as held.
class GameJewelSorennaCombine : public GameCombineFacility {
 public:
  GameJewelSorennaCombine();
  ~GameJewelSorennaCombine() override;

  bool init() override;
  void clear() override;

  [[nodiscard]] static CombineRecipe recipeOf(const DataJewelTable& row);

 protected:
  [[nodiscard]] const Shape& shape() const override;
  [[nodiscard]] std::vector<CombineRecipe> LoadList(int tab) const override;
  void showSelection(const CombineRecipe& recipe) override;
  void setUpList(GameTableViewUI& list) override;
  CGameUI* addCard(engine::Node* holder) override;
  void paintCard(CGameUI& card, std::string_view picture, bool dark) override;
  [[nodiscard]] bool materialShown(int id) const override;
  [[nodiscard]] bool materialTested(int id) const override { return materialShown(id); }
  [[nodiscard]] int materialHeld(int id) const override;
  [[nodiscard]] std::string materialPicture(int id) const override;
  [[nodiscard]] GlobalEvent* job() const override;
  void showWork(const GlobalEvent& job, CGameUI& card) override;
  [[nodiscard]] std::optional<std::string> cancelName(const GlobalEvent& job) const override;
  void sendStart(JobStart type, DataId recipe) override;
  void sendComplete(JobFinish type) override;

 private:
  std::unique_ptr<JewelAffect> affect_;
};
