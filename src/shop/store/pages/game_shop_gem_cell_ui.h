#pragma once

#include "ui/framework/base/game_ui.h"

struct sShopGoodsInfo;

/// A goods of the gem page.
class GameShopGemCellUI : public CGameUI {
 public:
  static constexpr engine::Size kSize{298, 463};

  bool init() override;
  /// A goods without a table row shows no price.
  void SetGoods(const sShopGoodsInfo* goods, bool priced);
  virtual void onBuy();

  [[nodiscard]] const sShopGoodsInfo* goods() const { return goods_; }

 private:
  const sShopGoodsInfo* goods_ = nullptr;
  engine::Button* button_ = nullptr;
};
