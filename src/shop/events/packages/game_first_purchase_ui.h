#pragma once

#include "ui/framework/popups/game_popup.h"

/// The reward for the first store purchase: a way to the shop before it, the reward button after it, and a notice
/// once the reward was taken.
class GameFirstPurchaseUI : public GamePopup {
 public:
  bool init() override;
  void UiEvent() override;
  void setVisible(bool visible) override;

  void SetUI();
  virtual void onReward();
  virtual void onGotoShop();

 private:
  void FirstPurchasReflash() { SetUI(); }
};
