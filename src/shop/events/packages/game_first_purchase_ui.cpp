/*
 * Shows one of three views of the first purchase reward, picked by the state in ShopManager. SetUI
 * runs on each showing and again on FirstPurchaseChanged, so a change of state while the popup is
 * open reaches the view through that event.
 */
#include "shop/events/packages/game_first_purchase_ui.h"

#include "net/requests/account/network_shop.h"
#include "player/shop/shop_manager.h"
#include "registry/popup_id.h"
#include "ui/framework/layer/base_layer.h"

bool GameFirstPurchaseUI::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Event_popup/Popup_first_purchase.csb");
  DontTouch(get("bg_popup"), false);
  addBtnClosePopup("button_exit");
  addBtnFunc("button_reward", &GameFirstPurchaseUI::onReward);
  addBtnFunc("button_link", &GameFirstPurchaseUI::onGotoShop);
  // SetUI writes to both nodes, so a layout without them is refused here.
  return get("notice") && get("node_bg_img");
}

void GameFirstPurchaseUI::UiEvent() {
  onEvent(EventId::FirstPurchaseChanged, &GameFirstPurchaseUI::FirstPurchasReflash);
}

void GameFirstPurchaseUI::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
  if (visible) SetUI();
}

void GameFirstPurchaseUI::SetUI() {
  const ShopManager& shop = *ShopManager::getInstancePtr();
  const FirstPurchase state = shop.firstPurchase;
  setNodeVisible("button_link", state == FirstPurchase::None);
  setNodeVisible("button_reward", state == FirstPurchase::RewardWaiting);
  // Whatever is neither None nor RewardWaiting gets the notice, so exactly one of the three is
  // switched on.
  setNodeVisible("notice", state != FirstPurchase::None && state != FirstPurchase::RewardWaiting);
  setAddNodeSprite(shop.directory + shop.firstEventImg, get("node_bg_img"));
}

void GameFirstPurchaseUI::onReward() {
  // The state is tested again, as it may have changed since the button was drawn.
  if (ShopManager::getInstancePtr()->firstPurchase == FirstPurchase::RewardWaiting) {
    NNetworkShop::First_Purchase_Reward_Send();
  }
}

void GameFirstPurchaseUI::onGotoShop() {
  if (ownerLayer()) ownerLayer()->GetPopupUI(PopupId::Shop, true);
}
