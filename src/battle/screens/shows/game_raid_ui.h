#pragma once

#include <vector>

#include "battle/screens/shows/show_hud.h"
#include "battle/screens/widgets/limit_timer_view.h"

class GameInGameStageBtn;

/// The HUD of a raid: the boss's HP, the raiders and the limit timer.
class GameRaidUI : public BossHud {
 public:
  bool init() override;
  void Start() override;
  void update(float dt) override;

  /// Gives the first raiders to the buttons.
  void SetPlayer();
  void onGamePlay();
  /// Leaves the gauge at what the boss has kept.
  void onGameEnd();

 private:
  void BossHp();
  void showBossHp(bool shown);

  std::vector<GameInGameStageBtn*> buttons_;
  LimitTimerView limitTimer_;
};
