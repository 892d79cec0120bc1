/*
 * Draws a jewel's picture and count on a button and turns a tap into a layer event, which the
 * list's variant replaces with its own. The touch setters need init to have run, as it finds their
 * button.
 */
#include "school/facilities/jewels/jewel_btn.h"

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "events/layer_event_mgr.h"

bool JewelBtn::init() {
  addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_juwel_right_card.csb");
  button_ = addBtnFunc("bg_card_frame", &JewelBtn::onButtonEnd);
  return true;
}

void JewelBtn::SetImg(std::string_view picture) {
  // "ruby" becomes "ruby.png"; an empty name is passed on empty, not as ".png".
  setAddNodeSpriteFrame(picture.empty() ? "" : fmt::format("{}.png", picture), get("node_jewel_icon"));
}

void JewelBtn::SetCount(int count) {
  setText("num_jewel", count == 0 ? "" : std::to_string(count));
}

void JewelBtn::setSwallowTouches(bool swallow) {
  button_->setSwallowTouches(swallow);
}

void JewelBtn::ButtonEnable(bool enabled) {
  button_->setTouchEnabled(enabled);
}

void JewelBtn::onButtonEnd(engine::Widget*) {
  LayerEventMgr::RunLayerEvent(EventId::JewelSlotTapped, jewelId_, slot_);
}

void JewelListBtn::onButtonEnd(engine::Widget*) {
  LayerEventMgr::RunLayerEvent(EventId::JewelTapped, jewelId());
}
