/*
 * Asks the player to confirm a purchase. init loads both layouts hidden and binds their buttons,
 * SetShopConfirm copies the goods and fills the layout it calls for, and the purchase button
 * passes that copy to the owning layer.
 */
#include "shop/store/game_shop_confirm_ui.h"

#include "data/shop_goods_info.h"
#include "engine/widgets/button.h"
#include "shop/store/game_shop_popup_ui.h"
#include "ui/framework/layer/base_layer.h"

bool GameShopConfirmUI::init() {
  if (!GamePopup::init()) return false;
  layouts_ = {addCSS("ui/Popup/Lobby_popup/Shop/Shop_confirm_small.csb"),
              addCSS("ui/Popup/Lobby_popup/Shop/Shop_confirm_big.csb")};
  for (size_t i = 0; i < layouts_.size(); ++i) {
    addBtnClosePopup("button_exit", layouts_[i]);
    buttons_[i] = addBtnFunc("button_purchase", &GameShopConfirmUI::onSendBuy, layouts_[i]);
    layouts_[i]->setVisible(false);
  }
  return true;
}

void GameShopConfirmUI::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
}

// Null only clears the goods, after which onSendBuy does nothing.
void GameShopConfirmUI::SetShopConfirm(const sShopGoodsInfo* goods) {
  goods_.reset();
  if (!goods) return;
  goods_ = *goods;
  layout_ = goods_->bigLayout ? 1 : 0;
  // Both layouts are hidden first, since the previous goods may have used the other one.
  for (engine::Node* layout : layouts_) layout->setVisible(false);
  engine::Node* shown = layouts_[layout_];
  shown->setVisible(true);
  setAddNodeSprite(goods_->confirmPicture, get("node_img", shown));
  // What the goods give, as their cell says it; the button carries the price, as the cell's does.
  setText("text_goods", goods_->contents, shown);
  GameShopPopupUI::GoodsBuyButtonImage(goods_->price, buttons_[layout_]);
}

void GameShopConfirmUI::onSendBuy() {
  // The layer gets a pointer into this popup's copy, which the next SetShopConfirm replaces.
  if (goods_ && ownerLayer()) ownerLayer()->AskBuyItem(&*goods_);
}
