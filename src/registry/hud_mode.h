#pragma once

#include "registry/enums.h"

/// What the lobby's HUD is laid out for.
enum class eHudMode {
  School = 0,
  StageSelect = 1,
  World = 2,
  Arena = 3,
  TutoWorld = 4,
  Hidden = 5,
};
