#pragma once

#include "shop/store/game_shop_child_ui.h"

/// Page 3: the monthly goods, with the time it still runs. It may be bought again while it runs.
class GameShopChildAttend : public GameShopChildUI {
 public:
  GameShopChildAttend() : GameShopChildUI(ShopPage::Attend) {}

  bool init() override;
  void SetShopUI() override;
  void setVisible(bool visible) override;
  void ShopUpdate();

 private:
  engine::Button* button_ = nullptr;
};
