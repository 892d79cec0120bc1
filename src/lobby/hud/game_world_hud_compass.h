#pragma once

#include "ui/framework/base/game_ui.h"

/// Points the way to the player's school while that is off the screen, and leads back to it.
class GameWorldHudCompass : public CGameUI {
 public:
  bool init() override;

  /// Metres, and degrees clockwise from straight up.
  void SetCompassUpdate(float distance, float angle);

 private:
  engine::Node* arrow_ = nullptr;
  engine::Text* distance_ = nullptr;
};
