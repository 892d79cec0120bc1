/*
 * Offers the timed goods that match the player's level. SetUI goes from the level to the offer,
 * and from the offer's id to its picture and shop row. The filled goods_ is what onBuy later
 * passes to the owner layer.
 */
#include "shop/events/packages/game_level_goods_ui.h"

#include "common/util/calendar.h"
#include "engine/widgets/text.h"
#include "net/connection/net_user_info.h"
#include "player/shop/shop_manager.h"
#include "registry/shop_page.h"
#include "shop/model/shop_goods.h"
#include "shop/store/game_shop_popup_ui.h"
#include "ui/framework/layer/base_layer.h"

bool GameLevelGoodsUI::init() {
  if (!GamePopup::init()) return false;
  addCSS("ui/Popup/Event_popup/Popup_level_package.csb");
  addBtnClosePopup("button_exit");
  button_ = addBtnFunc("button_purchase", &GameLevelGoodsUI::onBuy);
  // SetUI draws into both nodes, so init fails without them.
  return get("node_img_package") && get("node_ing");
}

void GameLevelGoodsUI::setVisible(bool visible) {
  GamePopup::setVisible(visible);
  TouchInit(visible);
  if (visible) SetUI();
}

void GameLevelGoodsUI::SetUI() {
  const ShopManager& shop = *ShopManager::getInstancePtr();
  const sShopTimeData* offer = shop.FindTimeData(userInfo().level);
  if (!offer) return;
  const sLevelShopInfo* info = shop.GetLevelShopInfo(offer->id);
  if (!info) return;
  setAddNodeSprite(shop.directory + info->picture, get("node_img_package"));
  // The time left is the offer's end less the current clock. The label is looked up inside
  // node_ing.
  RemainTimeAction(get<engine::Text>("num", get("node_ing")), offer->endTime - getClock(), true);

  // The id goes in first, because fillShopGoods has nothing else that tells it which goods are
  // meant.
  goods_.goodsId = offer->id;
  if (!fillShopGoods(ShopPage::Special, goods_)) {
    // Without a row nothing may be bought in its name.
    goods_.kind = GoodsKind::None;
    goods_.productId.clear();
    goods_.contents.clear();
    setText("text_goods", "");
    return;
  }
  // What the offer gives, as the shop's cells say it.
  setText("text_goods", goods_.contents);
  GameShopPopupUI::GoodsBuyButtonImage(goods_.price, button_);
}

void GameLevelGoodsUI::onBuy() {
  // Passes the address of the member, so the goods last as long as this popup.
  if (ownerLayer()) ownerLayer()->AskBuyItem(&goods_);
}
