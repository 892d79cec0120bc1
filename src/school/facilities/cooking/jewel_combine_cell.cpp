/*
 * Draws one jewel's row in the jeweller's list: its card, time, effects, materials and whether the
 * materials are held. `Start` makes the cards, `onSetData` fills the row and remembers the jewel,
 * and a tap hands that jewel to the owning screen as a recipe.
 */
#include "school/facilities/cooking/jewel_combine_cell.h"

#include <fmt/format.h>

#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "player/item_manager.h"
#include "player/items/jewel_manager.h"
#include "school/facilities/cooking/game_jewel_sorenna_combine.h"
#include "school/facilities/jewels/jewel_affect.h"
#include "school/facilities/jewels/jewel_card.h"
#include "ui/framework/actions/time_text.h"

JewelCombineCell::JewelCombineCell() = default;
JewelCombineCell::~JewelCombineCell() = default;

bool JewelCombineCell::init() {
  addCSS("ui/Popup/Npc_popup/Npc_sorenna/Npc_sorenna_combination_list.csb");
  // The touch is passed on, so that a drag that begins on the row can still scroll the list.
  if (engine::Button* row = addBtnFunc("button_list", &JewelCombineCell::onSelect)) row->setSwallowTouches(false);
  affect_ = std::make_unique<JewelAffect>();
  affect_->SetChild(this, "icon_jewel_status_", "text_jewel_status_");
  return true;
}

void JewelCombineCell::Start() {
  card_ = addUI<JewelCard>(get("node_juwel_img"));
  for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
    materials_[slot] = addUI<JewelCard>(get(fmt::format("node_material_{}", slot + 1)));
  }
}

void JewelCombineCell::clear() {
  affect_.reset();
}

void JewelCombineCell::onSetData(GameCombineFacility* owner, const DataJewelTable* jewel) {
  if (!jewel) return;
  owner_ = owner;
  jewel_ = jewel;
  setText("text_juwel_name", jewel->jewelName);
  // Minutes become seconds, widened to 64 bits before the multiplication: 90 minutes give 5400.
  setText("num_time", timeText(int64_t{jewel->combineMinutes} * 60));
  if (affect_) affect_->SetAffect(jewel);
  if (card_) {
    card_->SetImg(jewel->jewelImage);
    card_->SetBlackLayer(false);
  }
  for (std::size_t slot = 0; slot < materials_.size(); ++slot) {
    if (!materials_[slot]) continue;
    const auto* row = gameTables().probe<DataJewelTable>(jewel->materials[slot].materialId);
    // Picture and shade are set on each fill, so a reused row keeps nothing of the jewel before; a
    // slot without a row is emptied and darkened.
    materials_[slot]->SetImg(row ? row->jewelImage : "");
    materials_[slot]->SetBlackLayer(!row);
  }
  const bool held = ItemManager::getInstancePtr()->jewels().IsMaterial(*jewel);
  setSpriteVisible("icon_ok", held);
  setSpriteVisible("icon_no", !held);
}

void JewelCombineCell::setChoice(bool chosen) {
  setNodeVisible("choice_frame", chosen);
}

void JewelCombineCell::onSelect() {
  // Does nothing until `onSetData` has given both the screen and the jewel.
  if (owner_ && jewel_) owner_->onSelectList(GameJewelSorennaCombine::recipeOf(*jewel_));
}
