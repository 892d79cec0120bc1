#pragma once

#include "ui/framework/base/game_ui.h"

/// What the player should know about buying in the shop.
class GameShopRetractionUI : public CGameUI {
 public:
  bool init() override;
  void setVisible(bool visible) override;
};
