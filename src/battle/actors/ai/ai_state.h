#pragma once

#include <cstddef>

/// What a character is doing. It has one `AiBase` object for each.
enum class AiState {
  Idle = 0,
  Jump = 1,
  Fall = 2,
  Move = 3,        ///< To a point, fighting whoever it meets.
  MovePos = 4,     ///< To a point, whatever happens.
  MovePosDmg = 5,  ///< The same, but its rules may interrupt it.
  MoveTarget = 6,
  MoveManual = 7,
  Charge = 8,
  Compulsion = 9,  ///< Held in an animation.
  Attack = 10,
  Damage = 11,
  Down = 12,
  Dead = 13,  ///< Never left.
  None = 10000,
};

inline constexpr size_t kAiStateCount = 14;
