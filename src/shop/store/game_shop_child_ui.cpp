/*
 * Gives the shop's pages their common behaviour. SetShopData reads the goods and the picture path,
 * SetShopUI puts the picture up, and buy hands a goods to the owning layer's confirmation. Buttons
 * and cells lead back into goods_, so the data has to be read before the page is laid out.
 */
#include "shop/store/game_shop_child_ui.h"

#include <fmt/format.h>

#include "engine/render/texture_cache.h"
#include "engine/widgets/button.h"
#include "shop/model/shop_goods.h"
#include "shop/store/game_shop_popup_ui.h"
#include "ui/framework/layer/base_layer.h"

void GameShopChildUI::SetShopData(Reply page, std::string_view folder) {
  goods_.clear();
  for (const Reply row : page["Goods"]) goods_.push_back(readShopGoods(row, folder));
  picture_ = std::string{folder} + page["Image"].as<std::string>();
}

void GameShopChildUI::SetShopUI() {
  setAddNodeSprite(picture_, get("node_img"));
}

void GameShopChildUI::SetButtonPrice(engine::Button* button, int price) {
  GameShopPopupUI::GoodsBuyButtonImage(price, button);
}

// Hiding drops the page's pictures from the texture cache. A goods may have no confirmation
// picture, hence the check.
void GameShopChildUI::setVisible(bool visible) {
  CGameUI::setVisible(visible);
  if (visible) return;
  engine::TextureCache& textures = engine::TextureCache::instance();
  for (const sShopGoodsInfo& goods : goods_) {
    textures.remove(goods.picture);
    if (!goods.confirmPicture.empty()) textures.remove(goods.confirmPicture);
  }
  textures.remove(picture_);
}

bool GameShopChildUI::updateEntry(size_t index) {
  sShopGoodsInfo* goods = entry(index);
  return goods && fillShopGoods(page_, *goods);
}

void GameShopChildUI::buy(const sShopGoodsInfo* goods) {
  if (goods && ownerLayer()) ownerLayer()->ShowConfirmUI(goods);
}

std::vector<engine::Button*> GameShopChildUI::bindNumberedButtons(std::string_view prefix) {
  std::vector<engine::Button*> buttons;
  // Names count from 1 and goods from 0, so "<prefix>1" buys entry(0). The first missing name ends
  // the search. The entry is looked up at the press, so buttons can be bound before the goods are
  // read.
  for (size_t k = 0;; ++k) {
    const std::string name = fmt::format("{}{}", prefix, k + 1);
    if (!find<engine::Button>(name)) break;
    buttons.push_back(addBtnFunc(name, [this, k] { buy(entry(k)); }));
  }
  return buttons;
}
