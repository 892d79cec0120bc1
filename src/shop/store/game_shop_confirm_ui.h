#pragma once

#include <array>
#include <optional>

#include "data/shop_goods_info.h"
#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/popups/game_popup.h"

/// Shows goods in a small or a big layout before they are bought in the store. It keeps a copy of the goods, since the
/// screen that asks may fill its own again, or go, while the confirmation is open.
class GameShopConfirmUI : public GamePopup, public LobbyShopConfirmPopup {
 public:
  bool init() override;
  void setVisible(bool visible) override;
  void SetShopConfirm(const sShopGoodsInfo* goods) override;

  [[nodiscard]] const sShopGoodsInfo* goods() const { return goods_ ? &*goods_ : nullptr; }
  [[nodiscard]] int layoutIndex() const { return layout_; }

 private:
  void onSendBuy();

  std::optional<sShopGoodsInfo> goods_;
  int layout_ = 0;
  std::array<engine::Node*, 2> layouts_{};
  std::array<engine::Button*, 2> buttons_{};
};
