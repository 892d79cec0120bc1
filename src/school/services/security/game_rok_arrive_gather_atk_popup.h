#pragma once

#include "school/services/security/game_rok_arrive_popup.h"

/// A guild muster on its way to the school: both sides, the leader's characters, their attributes and the soldiers.
class GameRokArriveGatherAtkPopup : public GameRokArrivePopup {
 public:
  bool init() override;
  void SetUI(const WorldArriveData& arrival) override;
};
