/*
 * Lists the gem goods still on sale. Each showing rebuilds the list through SetShopUI, which
 * leaves out sold goods, and RemoveGoods takes out a single cell in between.
 */
#include "shop/store/pages/game_shop_child_gem.h"

#include <algorithm>

#include "data/normal_data_mgr.h"
#include "data/records/shop.h"
#include "engine/widgets/list_view.h"
#include "player/shop/shop_manager.h"
#include "shop/store/pages/game_shop_gem_cell_ui.h"

bool GameShopChildGem::init() {
  addCSS("ui/Popup/Lobby_popup/Shop/Shop_popup_type_6.csb");
  list_ = get<engine::ListView>("listview");
  return list_ != nullptr;
}

// Sold out means bought and marked with rebuy 0 in its table row. Goods without a row stay listed.
bool GameShopChildGem::isSoldOut(const sShopGoodsInfo& goods) {
  if (!ShopManager::getInstancePtr()->GetPackageGoods(goods.goodsId)) return false;
  const auto* row = gameTables().probe<DataGoodsList>(goods.goodsId);
  return row && row->rebuy == 0;
}

void GameShopChildGem::SetShopUI() {
  GameShopChildUI::SetShopUI();
  list_->removeAllItems();
  cells_.clear();
  for (size_t k = 0; k < goods_.size(); ++k) {
    if (isSoldOut(goods_[k])) continue;
    if (auto* cell = addGoodsCell<GameShopGemCellUI>(k, list_)) cells_.push_back(cell);
  }
}

void GameShopChildGem::setVisible(bool visible) {
  GameShopChildUI::setVisible(visible);
  if (visible) SetShopUI();
}

void GameShopChildGem::RemoveGoods(int goodsId) {
  const auto cell = std::ranges::find_if(
      cells_, [goodsId](const GameShopGemCellUI* each) { return each->goods() && each->goods()->goodsId == goodsId; });
  if (cell == cells_.end()) return;
  // cells_ and the list share one order, so the place found in one serves the other. It is not the
  // goods index: if goods 0 is sold out, goods 1 has place 0.
  const auto index = static_cast<size_t>(cell - cells_.begin());
  cells_.erase(cell);
  list_->removeItem(index);
}
