#pragma once

#include "registry/popup_id.h"
#include "ui/framework/popups/game_popup.h"

/// What a lost stage offers: another try, the way back, and shortcuts to getting stronger.
class GameInGameOver : public InGamePopup {
 public:
  bool init() override;
  void setVisible(bool visible) override;

 private:
  enum class ManagementTab { Characters = 0, Equipment = 1 };

  void refresh();
  void onRetry();
  void leaveFor(LobbyView view);
  void leaveFor(PopupId popup);
  void leaveFor(ManagementTab tab);

  engine::Button* retryButton_ = nullptr;
  int energyCost_ = 0;
};
