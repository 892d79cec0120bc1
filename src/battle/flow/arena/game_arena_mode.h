#pragma once

#include "battle/flow/field_mode.h"

/// The automatic fight of the player's arena deck against the matched opponent's.
class GameArenaMode : public FieldMode {
 public:
  bool init() override;
  void InitGamePos(float scale) override;
  void Start() override;
  void GameModeReady() override { showBanner(kStartBanner); }

  /// The fighters of that arena slot have been sent in.
  void RunArenaWave(int wave);
};
