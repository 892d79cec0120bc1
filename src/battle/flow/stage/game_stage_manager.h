#pragma once

#include "battle/flow/play/game_play_manager.h"

class GameDefaultMode;

/// The flow of a story stage: a countdown, the waves with their story scenes and tutorials, then the loss, or the win
/// and its report to the server.
class GameStageManager : public GamePlayManager {
 public:
  explicit GameStageManager(GameDefaultMode& mode);

  /// Plays `GameStatic::m_nStageModeStage`.
  [[nodiscard]] bool SetStage() override;
  void Init() override;
  [[nodiscard]] bool isStageManager() const override { return true; }

 protected:
  void Play_Ready(float dt) override;
  void Play_Progress(float dt) override;
  void Play_Over(float dt) override;
  void Play_Clear(float dt) override;
  void Play_ClearWait(float dt) override;

  void Set_Ready() override;
  void Set_Scenario() override;
  void Set_EndScenario() override;
  void Set_Tuto() override;
  void Set_TutoRun() override;
  void Set_Progress() override;
  void Set_Over() override;
  void Set_OverPopup() override;
  void Set_Clear() override;
  void Set_ClearWait() override;
  void Set_Reward() override;
  void Set_GotoLobby() override;

  void GameEventUpdate(float dt) override;
  void BattleScrollUpdate(float dt) override;

 private:
  enum class Verdict { GoOn, Lost, Won };

  void PlayStateUpdate(float dt);
  Verdict Clear_Check_Vip_Live(float dt);
  Verdict Clear_Check_Live(float dt);
  Verdict Clear_Check_TimeEvent(float dt);
  Verdict Clear_Check_Limit_Timer(float dt);
  Verdict Clear_Check_Arena(float dt);

  /// False when there is none.
  bool startNextWave();
  void startNextLap();
  void SetTimeUnit();
  /// Once only waiting enemies are left, sends in those whose turn it is.
  void StayNpc_Run() const;
  [[nodiscard]] bool opensWithScenario() const;
  void announceFight();
  /// Fills `g_bStageStar`, and gives the number to report.
  [[nodiscard]] int countStars() const;

  GameDefaultMode& stage_;
  float readyTime_ = 0;
  float waveRest_ = 0;  ///< Seconds since the wave was beaten.
  /// Where the leader stood while the field scrolled on to a new wave.
  float scrollMemory_ = 0;
  bool fightStartPending_ = true;
};
