#pragma once

#include <vector>

#include "battle/screens/shows/show_hud.h"
#include "battle/screens/shows/side_gauge.h"

/// The top bar of a school battle: both sides' names, strength and morale, and the clock. A side's strength is its
/// fighters' HP, plus a share for its soldiers that drains at the replay's rate.
class GameBattleUI : public ShowHud {
 public:
  bool init() override;
  void Start() override;
  void update(float dt) override;

  /// Shows the names of the present bout.
  void SetBattleStart();
  void SetAttackerName(std::string_view name) { setText("name_my", name); }
  void SetDefencerName(std::string_view name) { setText("name_enermy", name); }
  void SetTime(int seconds);

  void onGamePlay();
  void onGameEnd();
  /// Holds the gauges and the clock, or lets them go on.
  void setBattleRunning(bool running);

 private:
  static constexpr float kFull = 100;
  static constexpr float kSoldierShare = 30;

  struct Side {
    SideGauge gauge;
    SideBar moraleBar;
    float baseHp = 1;
    float strength = kFull;
    float soldierShare = kSoldierShare;
    float morale = kFull;
  };

  void SetHp();
  void onGameTime();
  void onStopTime();
  void UpdateHp(float dt);
  void EffectUpdate();
  void MoraleGaugeUpdate(float dt);

  std::vector<Side> sides_;
  engine::Text* time_ = nullptr;
  int secondsLeft_ = 0;
  float gaugeClock_ = 0;
  bool battleRuns_ = false;
};
