/*
 * Sells the monthly goods and counts down the time left on them. SetShopUI sets the price and text
 * once, while each showing runs ShopUpdate to read the player's current month.
 */
#include "shop/store/pages/game_shop_child_attend.h"

#include "common/util/calendar.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"
#include "player/shop/shop_manager.h"

bool GameShopChildAttend::init() {
  addCSS("ui/Popup/Lobby_popup/Shop/Shop_popup_type_4.csb");
  button_ = addBtnFunc("button_purchase", [this] { buy(entry(0)); });
  return true;
}

void GameShopChildAttend::SetShopUI() {
  GameShopChildUI::SetShopUI();
  if (!updateEntry(0)) return;
  SetButtonPrice(button_, goods_[0].price);
  setText("text_goods", goods_[0].contents);
}

void GameShopChildAttend::setVisible(bool visible) {
  GameShopChildUI::setVisible(visible);
  if (visible) ShopUpdate();
}

void GameShopChildAttend::ShopUpdate() {
  engine::Node* running = get("node_ing");
  const sShopGoodsInfo* goods = entry(0);
  const sShopMonthGoods* month = goods ? ShopManager::getInstancePtr()->GetMonthGoods(goods->goodsId) : nullptr;
  // No goods or no running month gives -1, which hides the countdown. An end time of 1000 at clock
  // 940 leaves 60.
  const int64_t remaining = month ? month->endTime - getClock() : -1;
  button_->setVisible(true);
  running->setVisible(remaining >= 0);
  if (remaining < 0) return;
  // The countdown hides its own node when it runs out.
  RemainTimeAction(get<engine::Text>("num", running), remaining, true, [running] { running->setVisible(false); });
}
