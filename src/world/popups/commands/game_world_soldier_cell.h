#pragma once

#include "ui/framework/base/game_ui.h"

class GameWorldSoldierReady;
struct sSoldierReady;

/// One row of the soldier panel: a picture, a name, "chosen/at home", and a minus button, a slider and a plus button.
class GameWorldSoldierCell : public CGameUI {
 public:
  bool init() override;

  void show(GameWorldSoldierReady& panel, sSoldierReady& entry);
  /// Shows the count on the slider and the text, and has the panel add up.
  void SetSliderBar(int count, int available);

 private:
  void onMinus();
  void onPlus();
  void sliderEvent(int percent);
  void take(int count);

  GameWorldSoldierReady* panel_ = nullptr;
  sSoldierReady* entry_ = nullptr;
};
