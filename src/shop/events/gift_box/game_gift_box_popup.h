#pragma once

#include <optional>

#include "ui/framework/base/game_ui.h"

class GameRewardItem;
class GiftBoxEvent;

/// The free box of every half hour: the countdown to the next, or the ready box with its reward. Every fifth box is a
/// bonus box, and twenty can be received a day.
class GameGiftBoxPopup : public CGameUI {
 public:
  static constexpr int kBonusEvery = 5;
  static constexpr int kBoxesADay = 20;

  bool init() override;
  void UiEvent() override;
  void Start() override;
  void setVisible(bool visible) override;

  void setSendCheck();
  void setUI();

 private:
  void onGiftBoxUpdate(std::optional<int> received);
  void onReward(engine::Widget* sender);
  void startCountdown(GiftBoxEvent& box);

  GameRewardItem* reward_ = nullptr;
};
