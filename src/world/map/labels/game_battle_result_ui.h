#pragma once

#include "ui/framework/base/game_ui.h"

/// A panel over a tile that says a battle is in progress there; see `NWorldObjMgr::CreateBattleResultUI`.
class GameBattleResultUI : public CGameUI {
 public:
  bool init() override;

  /// Shows the battle as undecided.
  void InitPopup();
  void close() { setVisible(false); }
};
