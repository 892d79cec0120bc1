#pragma once

#include "ui/framework/base/game_ui.h"

/// What lies over a full card that is marked in a list: a check, or the gold that it sells for. A new one shows
/// neither.
class GameCheckMark : public CGameUI {
 public:
  bool init() override;

  void SetCheck();
  void SetMoney(int amount);

 private:
  void show(bool check, bool price);
};
