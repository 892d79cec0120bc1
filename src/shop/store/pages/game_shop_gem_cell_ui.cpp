/*
 * Shows one gem goods and opens the purchase confirmation for it.
 */
#include "shop/store/pages/game_shop_gem_cell_ui.h"

#include "data/shop_goods_info.h"
#include "engine/widgets/button.h"
#include "shop/store/game_shop_child_ui.h"
#include "ui/framework/layer/base_layer.h"

bool GameShopGemCellUI::init() {
  addCSS("ui/Popup/Lobby_popup/Shop/Shop_popup_type_6_list.csb");
  button_ = addBtnFunc("button_purchase", &GameShopGemCellUI::onBuy);
  // Touches pass on to the list, so it can be dragged from a button.
  if (button_) button_->setSwallowTouches(false);
  setContentSize(kSize);
  return button_ != nullptr;
}

void GameShopGemCellUI::SetGoods(const sShopGoodsInfo* goods, bool priced) {
  // The cell does not own the goods: the pointer leads into the page's goods_, which must outlive
  // it.
  goods_ = goods;
  if (!goods) return;
  setAddNodeSprite(goods->picture, get("node_img"));
  setText("text_goods", goods->contents);
  if (priced) GameShopChildUI::SetButtonPrice(button_, goods->price);
}

void GameShopGemCellUI::onBuy() {
  if (goods_ && ownerLayer()) ownerLayer()->ShowConfirmUI(goods_);
}
