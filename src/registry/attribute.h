#pragma once

#include "registry/enums.h"

/// A fighter's or soldier's attribute. Each beats the next, and the last beats the first.
enum class Attribute {
  Rock = 0,
  Scissors = 1,
  Paper = 2,
};
inline constexpr int kAttributeCount = 3;
