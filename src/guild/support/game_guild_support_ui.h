#pragma once

#include "ui/framework/base/game_ui.h"

class GameTableViewUI;

/// The guild's requests for help, one row each, and the button that helps with all of them. The lobby's HUD reloads
/// it while it shows when the requests change.
class GameGuildSupportUI : public CGameUI {
 public:
  bool init() override;
  void Start() override;
  void setVisible(bool visible) override;

  /// Counts the requests again; `fromTop` goes back to the first row, else the view stays where it is.
  void ReLoadData(bool fromTop);

 private:
  void onAllSupport();

  GameTableViewUI* list_ = nullptr;
};
