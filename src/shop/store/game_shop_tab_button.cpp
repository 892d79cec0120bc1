/*
 * Shows a tab of the shop's strip and reports presses. SetInfo stores the page id and callback; a
 * press only calls back, and the shop then calls SetSelect on its tabs to change their look.
 */
#include "shop/store/game_shop_tab_button.h"

#include "engine/widgets/button.h"

bool GameShopTabButton::init() {
  addCSS("ui/Popup/Lobby_popup/Shop/Shop_popup_base_tap.csb");
  button_ = addBtnFunc("button_tap", &GameShopTabButton::onSelect);
  if (!button_) return false;
  button_->setSwallowTouches(false);
  setContentSize(button_->contentSize());
  return true;
}

void GameShopTabButton::SetInfo(int id, std::string_view label, Callback callback) {
  id_ = id;
  callback_ = std::move(callback);
  // Both states carry the same label, as SetSelect shows one and hides the other.
  setText("text_on", label, button_);
  setText("text_off", label, button_);
}

bool GameShopTabButton::SetSelect(int id) {
  const bool selected = id == id_;
  setNodeVisible("text_on", selected, button_);
  setNodeVisible("text_off", !selected, button_);
  BtnSelect(button_, selected);
  return selected;
}

void GameShopTabButton::onSelect() {
  if (callback_) callback_(id_);
}
