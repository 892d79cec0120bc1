/*
 * Loads the reward card and fills in its count and picture, either from a plain count and frame
 * name or from a fund step.
 */
#include "shop/store/pages/game_shop_grow_goods.h"

#include "shop/cells/fund_reward_icon.h"

bool GameShopGrowGoods::init() {
  addCSS("ui/Popup/Lobby_popup/Shop/Shop_popup_type_5_card.csb");
  return true;
}

void GameShopGrowGoods::SetInfo(int count, std::string_view picture) {
  setTextMoney("num", count);
  setAddNodeSpriteFrame(std::string{picture} + ".png", get("node_icon"));
}

void GameShopGrowGoods::SetReward(const DataFundPackage& step) {
  showFundReward(*this, get("node_icon"), "num", step);
}
