#pragma once

#include "registry/enums.h"

/// What a card is busy with. Only a ready card can be used.
enum class CardState {
  Ready = 1,
  Away = 2,      ///< on a march
  Training = 3,  ///< a character in training, or equipment in practice
  Injured = 4,
  BeingCured = 5,
};
