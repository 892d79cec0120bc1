/*
 * Loads the card's layout, then swaps the picture and shows or hides the dark layer through nodes
 * found by name.
 */
#include "school/facilities/cooking/food_material_card.h"

bool FoodMaterialCard::init() {
  addCSS("ui/Popup/Npc_popup/Npc_tuvelin/Npc_tuvelin_list_material.csb");
  return true;
}

void FoodMaterialCard::SetImg(std::string_view picture) {
  setAddNodeSpriteFrame(picture, get("node_material_img"));
}

void FoodMaterialCard::SetBlackLayer(bool dark) {
  setNodeVisible("blacklayer", dark);
}
