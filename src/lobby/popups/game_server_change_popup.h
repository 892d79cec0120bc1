#pragma once

#include "ui/framework/base/game_ui.h"

/// Asks the server to move the account to another one. A guild, a march or any work at the school stands in the way.
class GameServerChangePopup : public CGameUI {
 public:
  bool init() override;

 private:
  static void onServerChange();
  /// When it refuses, it tells the player the first reason.
  [[nodiscard]] static bool IsServerChange();
};
