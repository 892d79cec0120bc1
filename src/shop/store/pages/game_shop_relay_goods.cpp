/*
 * Shows one goods with its picture, text and price, covers it when it is bought or locked, and
 * opens the confirmation on a tap only in the open state.
 */
#include "shop/store/pages/game_shop_relay_goods.h"

#include "data/shop_goods_info.h"
#include "engine/widgets/button.h"
#include "shop/store/game_shop_child_ui.h"
#include "ui/framework/layer/base_layer.h"

bool GameShopRelayGoods::init() {
  addCSS("ui/Popup/Lobby_popup/Shop/Shop_popup_type_2_list.csb");
  button_ = addBtnFunc("button_purchase", &GameShopRelayGoods::onBuy);
  if (button_) button_->setSwallowTouches(false);
  if (engine::Node* size = get("blacklayer")) setContentSize(size->contentSize());
  // SetGoods hands this button on without a check, so a layout that lacks it fails the init.
  return button_ != nullptr;
}

void GameShopRelayGoods::SetGoods(const sShopGoodsInfo* goods, bool priced) {
  goods_ = goods;
  // A null goods leaves the old picture and text in place, but onBuy then ignores taps.
  if (!goods) return;
  if (priced) GameShopChildUI::SetButtonPrice(button_, goods->price);
  setAddNodeSprite(goods->picture, get("node_img"));
  setText("text_goods", goods->contents);
}

void GameShopRelayGoods::SetState(State state) {
  state_ = state;
  setNodeVisible("node_blacklayer", state == State::Bought);
  setNodeVisible("node_blacklayer_condition", state == State::Locked);
}

void GameShopRelayGoods::onBuy() {
  if (state_ == State::Open && goods_ && ownerLayer()) ownerLayer()->ShowConfirmUI(goods_);
}
