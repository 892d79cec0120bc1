/*
 * Lays out pages whose buy buttons are numbered, pairing each button with the goods, text and
 * picture holder of its place.
 */
#include "shop/store/pages/game_shop_child_numbered.h"

#include <fmt/format.h>

bool GameShopChildNumbered::init() {
  addCSS(fmt::format("ui/Popup/Lobby_popup/Shop/{}", layout_));
  buttons_ = bindNumberedButtons("button_purchase_");
  return true;
}

void GameShopChildNumbered::SetShopUI() {
  GameShopChildUI::SetShopUI();
  for (size_t k = 0; k < buttons_.size(); ++k) {
    // Skips buttons past the goods and goods without a table row.
    if (!updateEntry(k)) continue;
    SetButtonPrice(buttons_[k], goods_[k].price);
    setText(fmt::format("text_goods_{}", k + 1), goods_[k].contents);
    if (showsPictures_) setAddNodeSprite(goods_[k].picture, get(fmt::format("node_{}", k + 1)));
  }
}
