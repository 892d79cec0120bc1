/*
 * Fills one row of the cafeteria's recipe list and passes a tap on it to the screen. init loads
 * the layout and Start puts picture cards into it; onSetData then writes the dish and its
 * ingredients and keeps the owner and recipe for onSelect. What is held is read from the
 * consumable bag during onSetData, so a row is current only as of its last fill.
 */
#include "school/facilities/cooking/food_combine_cell.h"

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "player/item_manager.h"
#include "player/items/item_consume_bag.h"
#include "school/facilities/cooking/food_lines.h"
#include "school/facilities/cooking/food_material_card.h"
#include "school/facilities/cooking/game_food_tuvelin_combine.h"
#include "ui/framework/actions/time_text.h"
#include "ui/framework/base/theme_colors.h"

bool FoodCombineCell::init() {
  addCSS("ui/Popup/Npc_popup/Npc_tuvelin/Npc_tuvelin_list.csb");
  // The button lets touches through, so a drag that starts on a row can still scroll the list.
  if (engine::Button* row = addBtnFunc("button_list", &FoodCombineCell::onSelect)) row->setSwallowTouches(false);
  return true;
}

void FoodCombineCell::Start() {
  food_ = addUI<FoodMaterialCard>(get("node_food_img"));
  for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
    // Slots count from 0 in code and from 1 in the layout: slot 0 is node_material_1.
    materials_[slot] = addUI<FoodMaterialCard>(get(fmt::format("node_material_{}", slot + 1)));
  }
}

void FoodCombineCell::onSetData(GameCombineFacility* owner, const DataFoodRecipe* recipe) {
  if (!recipe) return;
  owner_ = owner;
  recipe_ = recipe;
  setText("text_food_name", recipe->recipeName);
  setText("num_time", timeText(int64_t{recipe->cookMinutes} * 60));
  const auto [first, second] = foodLines(*recipe);
  setText("text_food_info_1", first);
  setText("text_food_info_2", second);
  if (food_) {
    food_->SetImg(recipe->recipePicture);
    food_->SetBlackLayer(false);
  }
  const ItemConsumeBag& bag = ItemManager::getInstancePtr()->consumeBag();
  for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
    const auto [id, needed] = recipe->ingredients[slot];
    // An id of 0 or less is an empty slot and is not looked up; an id without a table row is shown
    // the same way.
    const auto* row = id > 0 ? gameTables().probe<DataFoodMaterial>(id) : nullptr;
    if (materials_[slot]) {
      materials_[slot]->SetImg(row ? row->materialPicture : "");
      materials_[slot]->SetBlackLayer(!row);
    }
    // What is held of each ingredient, against what the dish takes, as the chosen recipe shows it.
    auto* count = get<engine::Text>(fmt::format("num_ingredient_{}", slot + 1));
    if (!count) continue;
    // The plate that the count stands on goes with it.
    setNodeVisible(fmt::format("bg_ingredient_{}", slot + 1), row != nullptr);
    count->setVisible(row != nullptr);
    if (!row) continue;
    const CFoodMaterial* held = bag.GetHaveFoodMaterial(id);
    const int have = held ? held->count : 0;
    count->setText(fmt::format("{}/{}", have, needed));
    // With 3 held of 5 needed the text is 3/5 in the warning colour; 5/5 is enough and stays
    // white.
    count->setTextColor(have < needed ? tooDearColor() : engine::kWhite);
  }
  const bool held = bag.IsCookMaterial(*recipe);
  setSpriteVisible("icon_ok", held);
  setSpriteVisible("icon_no", !held);
}

void FoodCombineCell::setChoice(bool chosen) {
  setNodeVisible("choice_frame", chosen);
}

void FoodCombineCell::onSelect() {
  // The screen works on the shared CombineRecipe, so the food row is converted first.
  if (owner_ && recipe_) owner_->onSelectList(GameFoodTuvelinCombine::recipeOf(*recipe_));
}
