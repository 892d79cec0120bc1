/*
 * Sells the growth fund above a list of level rewards. Start builds the list and loads the levels,
 * SetShopUI sets the fund's price, and each showing reads whether the fund is bought before the
 * cells are filled.
 */
#include "shop/store/pages/game_shop_child_crow.h"

#include <algorithm>

#include "engine/widgets/button.h"
#include "player/shop/shop_manager.h"
#include "shop/store/pages/game_shop_grow_cell_ui.h"
#include "ui/framework/lists/game_table_view_ui.h"

bool GameShopChildCrow::init() {
  addCSS("ui/Popup/Lobby_popup/Shop/Shop_popup_type_5.csb");
  addBtnFunc("button_purchase", &GameShopChildCrow::onBuy);
  return true;
}

void GameShopChildCrow::Start() {
  list_ = GameTableViewUI::createIn(*this, "listview");
  list_->setZOrder(99);
  list_->setCells<GameShopGrowCellUI>(GameShopGrowCellUI::kSize, [this](GameShopGrowCellUI& cell, int index) {
    // The cell reads levels_ and bought_ when it is filled, so the levels may be loaded after this
    // is set up.
    if (index < std::ssize(levels_)) cell.SetData(levels_[index], bought_, fundId());
  });
  levels_ = loadLevelUpGroups();
}

int GameShopChildCrow::fundId() const {
  // Without goods the id is 0.
  return goods_.empty() ? 0 : goods_[0].goodsId;
}

void GameShopChildCrow::SetShopUI() {
  GameShopChildUI::SetShopUI();
  if (!updateEntry(0)) return;
  SetButtonPrice(get<engine::Button>("button_purchase"), goods_[0].price);
  setText("text_goods", goods_[0].contents);
}

void GameShopChildCrow::ShopUpdate() {
  bought_ = !goods_.empty() && ShopManager::getInstancePtr()->GetFondGoods(fundId());
  setNodeVisible("button_purchase", !bought_);
  setNodeVisible("node_complete", bought_);
}

void GameShopChildCrow::setVisible(bool visible) {
  // Read before the base call changes it; it decides below how the list reloads.
  const bool wasVisible = isVisible();
  GameShopChildUI::setVisible(visible);
  if (!visible) return;
  // This must precede the reload, because the cells take bought_ from it.
  ShopUpdate();
  list_->SetTableViewCount(static_cast<int>(levels_.size()));
  // A page just opened reloads as ReLoadData(true) does; one renewed while on show reloads as
  // ReLoadData(false) does.
  wasVisible ? list_->ViewReLoadData() : list_->ReLoadData();
}

void GameShopChildCrow::ReLoadData(bool fromTop) {
  list_->SetTableViewCount(static_cast<int>(levels_.size()));
  fromTop ? list_->ReLoadData() : list_->ViewReLoadData();
}

const sLevelUpData* GameShopChildCrow::FindLevelData(int level) const {
  const auto entry = std::ranges::find(levels_, level, &sLevelUpData::level);
  return entry == levels_.end() ? nullptr : &*entry;
}

void GameShopChildCrow::onBuy() {
  if (!bought_) buy(entry(0));
}
