/*
 * Loads the layout of a material's card and sets its picture and the dark layer.
 */
#include "school/facilities/jewels/jewel_card.h"

#include <fmt/format.h>

bool JewelCard::init() {
  addCSS("ui/Popup/Npc_popup/Npc_sorenna/Npc_sorenna_combination_list_material.csb");
  return true;
}

void JewelCard::SetImg(std::string_view picture) {
  // An empty name is passed on empty, not as ".png".
  setAddNodeSpriteFrame(picture.empty() ? "" : fmt::format("{}.png", picture), get("node_material_img"));
}

void JewelCard::SetBlackLayer(bool dark) {
  setNodeVisible("blacklayer", dark);
}
