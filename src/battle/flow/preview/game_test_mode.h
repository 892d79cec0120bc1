#pragma once

#include "battle/flow/field_mode.h"

/// The collection book's preview: one character shows its skills, until the player leaves by the pause popup.
class GameTestMode : public FieldMode {
 public:
  bool init() override;
  void Start() override;
  /// The back key is ignored.
  void AppBack() override {}
};
