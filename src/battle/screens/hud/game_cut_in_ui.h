#pragma once

#include "ui/framework/base/game_ui.h"

/// The strip with a fighter's picture that crosses the screen as it fires a skill.
class GameCutInUI : public CGameUI {
 public:
  bool init() override;
  /// Nothing for a character without a row.
  void onCutIn(uint32_t characterId);
  void TimelineAniEnd() override;

 private:
  engine::Node* root_ = nullptr;
  EffectHandle strip_;
};
