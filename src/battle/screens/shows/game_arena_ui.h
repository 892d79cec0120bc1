#pragma once

#include <vector>

#include "battle/screens/shows/show_hud.h"
#include "battle/screens/shows/side_gauge.h"

/// The top bar of an arena match: both sides' names and HP, and the time that is left.
class GameArenaUI : public ShowHud {
 public:
  bool init() override;
  void Start() override;
  void update(float dt) override;

  /// The bar follows the HP and the clock from then on.
  void onGamePlay() { scheduleUpdate(); }
  /// Takes each side's present HP for its whole.
  void SetHp();

 private:
  struct Side {
    [[nodiscard]] float percent() const { return shownHp / startHp * 100; }

    SideGauge gauge;
    float startHp = 0;
    float shownHp = 100;
  };

  void SetPlayerName();
  void SetTime();
  void HpGaugeUpdate(float dt);

  std::vector<Side> sides_;
  float gaugeClock_ = 0;
};
