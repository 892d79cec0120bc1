#pragma once

#include "ui/framework/popups/game_popup.h"

/// Shows nothing, and swallows every touch from `setVisible(true)` until it is hidden.
class GameInvisiblePopup : public InGamePopup {
 public:
  bool init() override;
  void setVisible(bool visible) override;
  void TimelineAniEnd() override { setVisible(false); }
};
