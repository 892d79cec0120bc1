#pragma once

#include "school/services/security/game_rok_arrive_popup.h"

/// A guild mate's transport on its way: who sends it, from where, and the four amounts.
class GameRokArriveRssPopup : public GameRokArrivePopup {
 public:
  bool init() override;
  void SetUI(const WorldArriveData& arrival) override;
};
