#pragma once

#include "battle/flow/field_mode.h"

/// The replay of a battle between players. The attacker stands on the left, whichever side the player was on.
class GameBattleMode : public FieldMode {
 public:
  bool init() override;
  void InitGamePos(float scale) override;
  void Start() override;
};
