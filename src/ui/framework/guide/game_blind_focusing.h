#pragma once

#include "ui/framework/base/game_ui.h"

/// Dims a circle around its origin and, from then on, swallows every touch.
class GameBlindFocusing : public CGameUI {
 public:
  void setBlind(float radius);
  void onShow() { setVisible(true); }
  void onHide() { setVisible(false); }
};
