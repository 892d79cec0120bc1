/*
 * Sells goods in sequence. SetShopUI makes a cell per goods, and each showing runs ShopUpdate to
 * mark the cells bought, open or locked.
 */
#include "shop/store/pages/game_shop_child_relay.h"

#include "engine/widgets/list_view.h"
#include "player/shop/shop_manager.h"
#include "shop/store/pages/game_shop_relay_goods.h"

bool GameShopChildRelay::init() {
  addCSS("ui/Popup/Lobby_popup/Shop/Shop_popup_type_2.csb");
  list_ = get<engine::ListView>("listview");
  if (list_) list_->setScrollBarEnabled(false);
  return list_ != nullptr;
}

void GameShopChildRelay::SetShopUI() {
  GameShopChildUI::SetShopUI();
  for (size_t k = 0; k < goods_.size(); ++k) {
    if (auto* cell = addGoodsCell<GameShopRelayGoods>(k, list_)) cells_.push_back(cell);
  }
}

void GameShopChildRelay::setVisible(bool visible) {
  GameShopChildUI::setVisible(visible);
  if (visible) ShopUpdate();
}

void GameShopChildRelay::ShopUpdate() {
  const ShopManager& shop = *ShopManager::getInstancePtr();
  // True while the next unbought cell may be sold. With the first two of four bought, the states
  // are Bought, Bought, Open, Locked. A bought cell opens the way again, so unbought, bought,
  // unbought gives Open, Bought, Open.
  bool open = true;
  for (GameShopRelayGoods* cell : cells_) {
    const bool bought = cell->goods() && shop.GetPackageGoods(cell->goods()->goodsId);
    if (bought) {
      cell->SetState(GameShopRelayGoods::State::Bought);
      open = true;
    } else {
      cell->SetState(open ? GameShopRelayGoods::State::Open : GameShopRelayGoods::State::Locked);
      open = false;
    }
  }
}
