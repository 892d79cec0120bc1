#pragma once

#include <deque>

#include "ui/framework/base/game_ui.h"
#include "ui/framework/lobby/lobby_roles.h"

struct DataActionAlarm;

/// A short celebration, such as that of a level-up: an effect, a title, and up to three lines that pop in one after
/// another. A touch shows the rest at once; the next starts the alarm that waits, or closes the popup.
class GameAlarmActionUI : public CGameUI, public LobbyAlarmPopup {
 public:
  bool init() override;
  /// Hiding it records that the player has seen their level.
  void setVisible(bool visible) override;
  void onTouchEnded(const engine::Touch& touch) override;

  /// Starts the alarm, unless another still has lines to show: then it waits its turn.
  void SetActionAlarm(int alarm) override;

 private:
  static constexpr int kMaxLines = 3;

  [[nodiscard]] bool hasLinesLeft() const { return nextLine_ < lineCount_; }
  [[nodiscard]] bool stacksLines() const;
  [[nodiscard]] engine::Text* levelUpLine(int index);

  void StartAction(int alarm);
  void OnStartAction();
  void OnIdleEffect();
  void OnNextAction();
  void AlarmClose();
  void OnLevelShop();

  engine::Node* levelUp_ = nullptr;
  engine::Node* result_ = nullptr;
  float lineScale_ = 1;
  EffectHandle effect_;

  const DataActionAlarm* row_ = nullptr;
  int lineCount_ = 0;
  int nextLine_ = 0;
  bool skipped_ = false;
  std::deque<int> waiting_;
};
