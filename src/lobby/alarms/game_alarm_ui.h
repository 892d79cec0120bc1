#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"

/// One small box of `NAlarmMgr`. It closes by hiding itself, when its time is up or it is touched.
class GameAlarmUI : public CGameUI {
 public:
  bool init() override;

  /// Any "<br>" is left out: the box breaks the lines itself.
  void SetMessage(std::string_view text);
  /// Slides in, stays for a while and closes.
  void AlarmMoveAction();

 private:
  void AlarmRemove() { setVisible(false); }
};
