#pragma once

#include "battle/flow/play/game_play_manager.h"

/// What the battles share that the player only watches. The script is `GameStatic::m_strBattleModeStage`; its waves run
/// from the first frame on, and must themselves change the state to Ready and to Progress.
class ShowPlayManager : public GamePlayManager {
 public:
  using GamePlayManager::GamePlayManager;

  /// Loads the script, plays its music and shows its background.
  [[nodiscard]] bool SetStage() override;

 protected:
  [[nodiscard]] virtual std::string backgroundName() const { return background_; }

  void Play_None(float dt) override;
  void Play_Wait(float dt) override { GameEventUpdate(dt); }
  void Play_Ready(float dt) override { GameEventUpdate(dt); }
  void Play_Progress(float dt) override;

  void Set_Ready() override { runReadyEvents(); }
  void Set_Progress() override;
  void Set_GotoLobby() override;
};
