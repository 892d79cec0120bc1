#pragma once

#include <string_view>

#include "lobby/model/alarm_roles.h"
#include "ui/framework/base/game_ui.h"

/// One small box of `NAlarmMgr`. It closes by hiding itself, when its time is up or it is touched.
class GameAlarmUI : public CGameUI, public AlarmBox {
 public:
  bool init() override;

  /// Any "<br>" is left out: the box breaks the lines itself.
  void SetMessage(std::string_view text) override;
  void AlarmMoveAction() override;
  /// While a celebration shows, or a screen waits for the player's answer, the box waits unseen, and slides in and
  /// counts its time once that has closed.
  void waitFor(PassingWaits waits) override;

 private:
  void AlarmRemove() { setVisible(false); }

  engine::Node* content_ = nullptr;
};
