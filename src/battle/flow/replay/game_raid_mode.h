#pragma once

#include "battle/flow/field_mode.h"

/// The replay of a raid on a world boss.
class GameRaidMode : public FieldMode {
 public:
  bool init() override;
  void Start() override;
  /// The back key is ignored.
  void AppBack() override {}
};
