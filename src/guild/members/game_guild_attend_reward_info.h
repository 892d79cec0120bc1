#pragma once

#include "ui/framework/popups/game_popup.h"

/// What the guild's attendance reward gives, and when.
class GameGuildAttendRewardInfo : public GamePopup {
 public:
  bool init() override;
};
