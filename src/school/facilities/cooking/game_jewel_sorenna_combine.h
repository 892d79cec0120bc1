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
  void showSelection(const CombineRecipe& recipe) override;

 private:
  std::unique_ptr<JewelAffect> affect_;
};
