#pragma once

#include "ui/framework/base/game_ui.h"

struct sShopGoodsInfo;

/// A goods of the relay page, which sells its goods in order.
class GameShopRelayGoods : public CGameUI {
 public:
  enum class State { Locked = 0, Open = 1, Bought = 2 };

  bool init() override;
  /// A goods without a table row shows no price.
  void SetGoods(const sShopGoodsInfo* goods, bool priced);
  void SetState(State state);

  [[nodiscard]] State state() const { return state_; }
  [[nodiscard]] const sShopGoodsInfo* goods() const { return goods_; }

 private:
  void onBuy();

  State state_ = State::Locked;
  const sShopGoodsInfo* goods_ = nullptr;
  engine::Button* button_ = nullptr;
};
