#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/data_base.h"
#include "registry/consume_type.h"
#include "registry/world_affect.h"

/// An item of the bag, or a cooked food.
struct DataConsumeItem : DataBase {
  static constexpr auto kTable = MapTable::ConsumeItem;
  bool ParsingStream(csv::istringstream& row);

  uint32_t consumeId = 0;  ///< A copy of the id.
  std::string consumeName;
  std::string consumeIcon;  ///< With extension.
  ConsumeCategory consumeCategory{};
  ConsumeType consumeKind{};
  int32_t consumeValue1 = 0;  ///< 1 offers a single use, and 2 the chain use too.
  int32_t consumePrice = 0;
  int32_t consumeAmount = 0;  ///< What using it gives.
  int32_t consumeValue2 = 0;
  std::string consumeInfo;
  std::string consumeText1;
  std::string consumeText2;
  int32_t consumeMark = 0;  ///< 1 shows the marker on the food level-up card.
};

/// The icon and name of a consumable's or food's buff; the id is `buffKind`.
struct DataWorldBuffIcon : DataBase {
  static constexpr auto kTable = MapTable::WorldBuffIcon;
  bool ParsingStream(csv::istringstream& row);

  ConsumeType buffKind{};
  std::string buffIcon;  ///< With extension.
  std::string buffName;
};

/// A jewel and its recipe. The id is its group x 1000 + its place in the group, counted from 1.
struct DataJewelTable : DataBase {
  static constexpr auto kTable = MapTable::Jewel;
  bool ParsingStream(csv::istringstream& row);

  static constexpr int32_t kNoMaterial = -1;

  struct Bonus {
    WorldAffectType affectKind{};  ///< -1 for none.
    float affectValue = 0;
  };
  struct Material {
    int32_t materialId = kNoMaterial;  ///< Another jewel.
    int32_t materialCount = 0;
  };

  [[nodiscard]] bool canBeCombined() const { return materials.front().materialId != kNoMaterial; }

  std::string jewelName;
  std::string jewelImage;
  int32_t jewelLevel = 0;
  std::array<Bonus, 3> bonuses;
  std::array<Material, 4> materials;
  int32_t costGold = 0;
  int32_t costRedStone = 0;
  int32_t costBlueStone = 0;
  int32_t costYellowStone = 0;
  int32_t combineMinutes = 0;
  int32_t equipLevel = 0;
  int32_t sellGold = 0;
};

struct DataFoodRecipe : DataBase {
  static constexpr auto kTable = MapTable::FoodRecipe;
  bool ParsingStream(csv::istringstream& row);

  static constexpr int32_t kNoIngredient = -1;

  struct Ingredient {
    int32_t ingredientId = kNoIngredient;  ///< A DataFoodMaterial.
    int32_t ingredientCount = 0;
  };
  struct sMakeFood {
    int32_t makeFoodId = -1;  ///< A DataConsumeItem.
    int32_t makeFoodValue = 0;
  };

  std::string recipeName;
  std::string recipePicture;  ///< With extension.
  int32_t recipeTab = 0;
  std::array<Ingredient, 4> ingredients;
  int32_t cookGold = 0;
  int32_t cookRedStone = 0;
  int32_t cookBlueStone = 0;
  int32_t cookYellowStone = 0;
  int32_t cookMinutes = 0;
  std::vector<sMakeFood> makeFoods;  ///< The first gives the recipe's effect text.
};

/// An ingredient of the food recipes.
struct DataFoodMaterial : DataBase {
  static constexpr auto kTable = MapTable::FoodMaterial;
  bool ParsingStream(csv::istringstream& row);

  std::string materialName;
  std::string materialPicture;  ///< With extension.
  std::string materialInfo;
  std::string materialGetInfo;  ///< Where it is found.
};
