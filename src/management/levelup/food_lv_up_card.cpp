/*
 * Shows one food record as a card and turns a finished tap into an event. init must run first, as
 * it finds the nodes that SetFoodData fills. The record stays in food_ until the next call, so a
 * tap reports whichever food is shown then and an empty card reports nothing. A subclass changes
 * the meaning of a tap by overriding onButtonEnd.
 */
#include "management/levelup/food_lv_up_card.h"

#include <fmt/format.h>

#include "data/records/supplies.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "events/layer_event_mgr.h"

using namespace engine;

bool FoodLvUpCard::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_levelup_card.csb");
  picture_ = get("node_food_img");
  highQuality_ = get("node_highquality");
  selected_ = get("selected");
  count_ = get<Text>("num_card");
  if (count_) count_->setVisible(false);
  auto* frame = get<Button>("food_back_frame");
  if (frame) {
    hookButton(frame, ButtonHandler{this, &FoodLvUpCard::onClick});
    // Lets touches pass on to what lies below, so that a drag begun on a card can still scroll a
    // list.
    frame->setSwallowTouches(false);
  }
  frame_ = frame;
  return true;
}

void FoodLvUpCard::onClick(Widget* /*sender*/, TouchPhase phase) {
  if (phase == TouchPhase::Ended) onButtonEnd();
}

void FoodLvUpCard::onButtonEnd() {
  if (food_) LayerEventMgr::RunLayerEvent(EventId::MaterialSlotTapped, static_cast<unsigned>(food_->id), slotIndex_);
}

void FoodLvUpCard::SetFoodData(const DataConsumeItem* food) {
  food_ = food;
  setVisible(food != nullptr);
  if (!food) return;
  if (selected_) selected_->setVisible(false);
  if (picture_) setAddNodeSpriteFrame(food->consumeIcon, picture_);
  setText("txt_name", food->consumeName);
  setText("num_exp", fmt::format("+{}", food->consumeAmount));
  if (highQuality_) highQuality_->setVisible(food->consumeMark == 1);
}
