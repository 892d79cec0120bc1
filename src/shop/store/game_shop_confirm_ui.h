#pragma once

#include <array>

#include "ui/framework/lobby/lobby_roles.h"
#include "ui/framework/popups/game_popup.h"

/// Shows goods in a small or a big layout before they are bought in the store.
class GameShopConfirmUI : public GamePopup, public LobbyShopConfirmPopup {
 public:
  bool init() override;
  void setVisible(bool visible) override;
  void SetShopConfirm(const sShopGoodsInfo* goods) override;

  [[nodiscard]] const sShopGoodsInfo* goods() const { return goods_; }
  [[nodiscard]] int layoutIndex() const { return layout_; }

 private:
  void onSendBuy();

  const sShopGoodsInfo* goods_ = nullptr;
  int layout_ = 0;
  std::array<engine::Node*, 2> layouts_{};
  std::array<engine::Button*, 2> buttons_{};
};
