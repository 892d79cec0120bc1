#pragma once

#include "registry/enums.h"

/// The kind of timed job that a speed-up serves. The server knows these numbers.
enum class AccelSituation {
  None = -1,
  Training = 0,
  Practice = 1,
  NpcLevelUp = 2,
  Recovery = 3,
  Research = 4,
  Warehouse = 5,
  Jewel = 6,
  Food = 7,
  Recruitment = 8,
};
