#pragma once

#include <string_view>

#include "ui/framework/base/game_ui.h"

/// The title over a stage of the chapter map: its number, its stars and what it pays. A touch raises `StageSelected`.
class GameStageInfoBarUI : public CGameUI {
 public:
  bool init() override;

  /// Both count from 0.
  void SetChapterStage(int chapter, int index);
  void SetStar(int count);
  /// Lights the bar, as that of a stage that can be played.
  void SetStageFlag(bool on);
  /// Marks the stage as the one to play next.
  void SetLastStageEffect();
  /// "boss", or a key of `stageInfoIcon`.
  void SetUIType(std::string_view type);

 private:
  int chapter_ = 0;
  int index_ = 0;
  EffectHandle currentMark_;
};
