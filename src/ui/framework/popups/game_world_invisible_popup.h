#pragma once

#include "ui/framework/popups/game_popup.h"

/// The tint of dawn and dusk over the world map.
class GameWorldInvisiblePopup : public InGamePopup {
 public:
  bool init() override;
  void update(float dt) override;

  /// Clears the tint.
  void SetDayNight(bool day);
  /// Starts a fade of two seconds: the tint goes for the day, and comes for the night.
  void onDayNight(bool day);
  void DayNightUpdate(float dt);

 private:
  engine::Node* tint_ = nullptr;
  float progress_ = 0;
  bool fading_ = false;
  bool day_ = false;
};
