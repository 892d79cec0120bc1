#pragma once

#include "ui/framework/popups/base_popup.h"

/// A full-screen popup that tells the lobby's HUD when it shows and hides.
class GameLobbyPopup : public BasePopup {
 public:
  void setVisible(bool visible) override;
  /// Both step the lobby back.
  void BackClick() override;
  void onCloseClick(engine::Widget* sender, engine::TouchPhase phase);
  void showBG(bool show);
};
