#pragma once

#include "ui/framework/base/game_ui.h"

/// The servers to choose from. It fills itself each time it is shown, and leads back to the start popup.
class GameTitleServerlist : public CGameUI {
 public:
  bool init() override;
  void setVisible(bool visible) override;

 private:
  void SetServerList();
  static void SelectServelList();

  engine::ListView* list_ = nullptr;
};
