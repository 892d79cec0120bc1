#pragma once

#include "battle/flow/play/show_play_manager.h"

/// The flow of a preview, which has no outcome. `GameStatic::m_uTestModeTypeID` takes the place of the script's hero.
class GameTestManager : public ShowPlayManager {
 public:
  using ShowPlayManager::ShowPlayManager;

  [[nodiscard]] bool SetStage() override;

 protected:
  void adaptEvent(GameEvent& event) override;
  void Play_Over(float dt) override { GameEventUpdate(dt); }
};
