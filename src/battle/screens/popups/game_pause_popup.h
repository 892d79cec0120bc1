#pragma once

#include "ui/framework/popups/game_popup.h"

/// The pause menu of every battle: go on, leave, or change the options. Whoever shows it pauses the layer.
class GamePausePopup : public InGamePopup {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// Closes the options; false when they were not open.
  bool GameOptionHide();

 private:
  void onContinue();
  void onLeave();
  void onOptions();

  engine::Weak<CGameUI> options_;
};
