/*
 * Builds one row of the food list: init loads the layout and fixes the size, Start fills the
 * places with hidden cards, and setFood then shows or hides each, ignoring a column out of range.
 */
#include "management/levelup/food_lv_up_list.h"

#include <fmt/format.h>

#include "management/levelup/food_lv_up_item.h"

bool FoodLvUpList::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_levelup_list.csb");
  setContentSize(kSize);
  return true;
}

void FoodLvUpList::Start() {
  for (int column = 0; column < kColumns; ++column) {
    // Layout names count from one: column 0 is card_food_1.
    items_[column] = addUI<FoodLvUpItem>(get(fmt::format("card_food_{}", column + 1)));
    if (items_[column]) items_[column]->SetFoodData(nullptr);
  }
}

void FoodLvUpList::setFood(int column, const CConsumeItem* held) {
  if (FoodLvUpItem* shown = item(column)) shown->SetFoodItem(held);
}

FoodLvUpItem* FoodLvUpList::item(int column) const {
  return column >= 0 && column < kColumns ? items_[column] : nullptr;
}
