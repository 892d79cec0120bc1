/*
 * Fills the records of consumables, buff icons, jewels, food recipes and food ingredients from
 * table rows, in column order. Repeated groups of columns, such as a jewel's materials, go into
 * fixed arrays, so the array sizes in the header settle how many cells are consumed. A recipe's
 * foods share one cell of text instead, which `parseFoods` takes apart.
 */
#include "data/records/supplies.h"

#include "data/cells.h"

namespace {

// "7:2/9:1" gives two foods, 7 with the value 2 and 9 with the value 1. An entry without a colon
// is skipped, and parts after the second are ignored.
std::vector<DataFoodRecipe::sMakeFood> parseFoods(const std::string& text) {
  std::vector<DataFoodRecipe::sMakeFood> foods;
  for (const auto& entry : cell::split(text, "/")) {
    const auto parts = cell::split(entry, ":");
    if (parts.size() < 2) continue;
    auto& food = foods.emplace_back();
    // An empty id part keeps the default of -1.
    if (!parts[0].empty()) food.makeFoodId = cell::number<int32_t>(parts[0]);
    food.makeFoodValue = cell::number<int32_t>(parts[1]);
  }
  return foods;
}

}  // namespace

bool DataConsumeItem::ParsingStream(csv::istringstream& row) {
  row >> id >> consumeName >> cell::picture(consumeIcon) >> cell::name(consumeCategory) >> cell::name(consumeKind);
  row >> consumeValue1 >> consumePrice >> consumeAmount >> consumeValue2;
  row >> consumeInfo >> consumeText1 >> consumeText2 >> consumeMark;
  consumeId = id;
  return true;
}

bool DataWorldBuffIcon::ParsingStream(csv::istringstream& row) {
  row >> id >> cell::name(buffKind) >> cell::picture(buffIcon) >> buffName;
  // The id cell is read only to step past it; the kind's number replaces it.
  id = static_cast<uint32_t>(buffKind);
  return true;
}

bool DataJewelTable::ParsingStream(csv::istringstream& row) {
  row >> id >> jewelName >> jewelImage >> jewelLevel;
  for (Bonus& bonus : bonuses) row >> cell::name(bonus.affectKind) >> bonus.affectValue;
  // `canBeCombined` looks at the first of these pairs alone.
  for (Material& material : materials) row >> material.materialId >> material.materialCount;
  row >> costGold >> costRedStone >> costBlueStone >> costYellowStone >> combineMinutes >> equipLevel >> sellGold;
  return true;
}

bool DataFoodRecipe::ParsingStream(csv::istringstream& row) {
  row >> id >> recipeName >> cell::picture(recipePicture) >> recipeTab;
  for (Ingredient& ingredient : ingredients) row >> ingredient.ingredientId >> ingredient.ingredientCount;
  row >> cookGold >> cookRedStone >> cookBlueStone >> cookYellowStone >> cookMinutes;
  makeFoods = parseFoods(row.next<std::string>());
  return true;
}

bool DataFoodMaterial::ParsingStream(csv::istringstream& row) {
  row >> id >> materialName >> cell::picture(materialPicture) >> materialInfo >> materialGetInfo;
  return true;
}
