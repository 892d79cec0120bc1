#pragma once

#include "ui/framework/base/game_ui.h"

class GameCutInUI;
class GameInGameControl;
class GameInGameTop;

/// The HUD of a stage: the top bar, the fighters' buttons, the cut-in and the dark layer of a drag. It is empty, and
/// ignores all calls, until `Start`.
class GameInGameUI : public CGameUI {
 public:
  void Start() override;
  void update(float dt) override;

  /// The deck has been placed.
  void SetPlayer();
  void DeadPalyer();
  void onCutIn(uint32_t characterId);
  void NextWave();
  void GameStageOver();
  void Pause();
  void Resume();

 private:
  void SetInfo();

  GameInGameTop* top_ = nullptr;
  GameInGameControl* control_ = nullptr;
  GameCutInUI* cutIn_ = nullptr;
};
