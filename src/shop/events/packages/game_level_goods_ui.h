#pragma once

#include "data/shop_goods_info.h"
#include "ui/framework/popups/game_popup.h"

/// The goods that a level opens for a while: its picture, the time left and the buy button.
class GameLevelGoodsUI : public GamePopup {
 public:
  bool init() override;
  void setVisible(bool visible) override;

  void SetUI();
  virtual void onBuy();

  [[nodiscard]] const sShopGoodsInfo& goods() const { return goods_; }

 private:
  sShopGoodsInfo goods_{.kind = GoodsKind::Always};
  engine::Button* button_ = nullptr;
};
