#pragma once

#include "registry/enums.h"

/// The tabs of the mail box, and the "type" of the mail commands.
enum class ePostTabType {
  Notice = 0,
  Battle = 1,
  Gift = 2,
  Mail = 3,
};
inline constexpr int kPostTabCount = 4;
