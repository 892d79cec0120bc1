#pragma once

#include <vector>

#include "shop/store/game_shop_child_ui.h"

namespace engine {
class ListView;
}
class GameShopRelayGoods;

/// Page 1: goods sold in order. The first goods not bought after the start, or after one that was, can be bought;
/// the later ones wait.
class GameShopChildRelay : public GameShopChildUI {
 public:
  GameShopChildRelay() : GameShopChildUI(ShopPage::Relay) {}

  bool init() override;
  void SetShopUI() override;
  void setVisible(bool visible) override;
  void ShopUpdate();

  [[nodiscard]] const std::vector<GameShopRelayGoods*>& cells() const { return cells_; }

 private:
  engine::ListView* list_ = nullptr;
  std::vector<GameShopRelayGoods*> cells_;
};
