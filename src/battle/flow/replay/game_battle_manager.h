#pragma once

#include "battle/flow/play/show_play_manager.h"
#include "battle/flow/replay/battle_mode_manager.h"

/// The flow of a replayed battle: one bout or three, as `BattleModeManager` times them, then the report's outcome and
/// the way back to the lobby.
class GameBattleManager : public ShowPlayManager {
 public:
  using ShowPlayManager::ShowPlayManager;

  [[nodiscard]] bool SetStage() override;
  void Clear() override;

 protected:
  void adaptEvent(GameEvent& event) override;

  void Play_Progress(float dt) override;
  void Play_Over(float dt) override;

  void Set_Ready() override;
  void Set_Scenario() override;
  void Set_EndScenario() override;
  void Set_Over() override;

 private:
  void SetInjuryPlayer(int bout);
  /// Leaves those whose time has come one hit from falling.
  void injuryPlayerCheck();
  void PlayTimeCheck();
  void SetBattleClear();

  std::vector<BattleModeManager::Injury> injuries_;
};
