#pragma once

#include "ui/framework/popups/base_popup.h"

/// A full-screen popup of the lobby.
class GameLobbyPopup : public BasePopup {
 public:
  /// Both step the lobby back.
  void BackClick() override;
  void onCloseClick(engine::Widget* sender, engine::TouchPhase phase);
  void showBG(bool show);
};
