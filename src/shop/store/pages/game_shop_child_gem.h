#pragma once

#include <vector>

#include "shop/store/game_shop_child_ui.h"

namespace engine {
class ListView;
}
class GameShopGemCellUI;

/// Page 5: gems. A goods sold once leaves the list when it has been bought.
class GameShopChildGem : public GameShopChildUI {
 public:
  GameShopChildGem() : GameShopChildUI(ShopPage::Gem) {}

  bool init() override;
  /// Builds the list anew.
  void SetShopUI() override;
  void setVisible(bool visible) override;
  void RemoveGoods(int goodsId);
  void CheckBuyGoods() {}

  [[nodiscard]] const std::vector<GameShopGemCellUI*>& cells() const { return cells_; }

 private:
  [[nodiscard]] static bool isSoldOut(const sShopGoodsInfo& goods);

  engine::ListView* list_ = nullptr;
  std::vector<GameShopGemCellUI*> cells_;
};
