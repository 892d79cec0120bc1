#pragma once

#include "ui/framework/base/game_ui.h"

/// The guild popup's page for a player without a guild: the ways to found a guild or to look for one.
class GameGuildBeforePopup : public CGameUI {
 public:
  void Start() override;

 private:
  void showPage(int page);
};
