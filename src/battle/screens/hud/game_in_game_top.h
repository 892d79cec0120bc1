#pragma once

#include <array>
#include <functional>
#include <optional>

#include "battle/screens/widgets/limit_timer_view.h"
#include "registry/stage_conditions.h"
#include "ui/framework/base/game_ui.h"

class GamePlayManager;
struct DataStageSettingInfo;

/// The top bar of a stage: its title and stars, the clock or the limit timer, the wave lamps, and four buttons.
class GameInGameTop : public CGameUI {
 public:
  bool init() override;
  void UiEvent() override;
  void Start() override;
  /// Its container steps it.
  void update(float dt) override;

  void NextWave() { WaveUpdate(wave_ + 1); }
  /// These cross out the stars that can no longer be earned.
  void GameStageOver();
  void GameAllLiveOff();

  /// Opens the pause popup, with the button held down until `Resume`.
  void Pause();
  void Resume();

  std::function<void()> onAutoRepeatChanged;

 private:
  static constexpr int kLampCount = 3;

  void StageInit();
  void SetStageName();
  void SetStageStar();
  void loseStars(StarCondition kind);
  void loseStar(size_t index);

  void SetWaveSetting();
  void WaveUpdate(int wave);

  void TimeUpdate(bool force);
  void onLimitItmer();
  void LimitTimeUpdate();

  void onSpeedMode();
  void onAuto();
  void onAutoRepeat();
  void onPause(engine::Widget* sender, engine::TouchPhase phase);
  void SetSpeedButton();
  void SetAutoButton();
  void SetAutoRepeatButton();
  /// Gives a switch its look. Its gear stops, and runs `motion` while the switch is on.
  void showSwitch(engine::Button* button, bool on, engine::Action* motion);

  [[nodiscard]] const GamePlayManager* playManager() const;

  const DataStageSettingInfo* setting_ = nullptr;
  std::optional<size_t> timeStar_;
  std::array<engine::Node*, kLampCount> litLamps_{};
  int wave_ = 0;
  int shownSecond_ = 0;
  LimitTimerView limitTimer_;
  bool showsLimit_ = false;

  engine::Button* speedButton_ = nullptr;
  engine::Button* autoButton_ = nullptr;
  engine::Button* repeatButton_ = nullptr;
  engine::Button* pauseButton_ = nullptr;
};
