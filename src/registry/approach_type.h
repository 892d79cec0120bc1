#pragma once

#include "registry/enums.h"

#define CORVANE_APPROACH_TYPES(X)                  \
  X(Attack, 0, "eGuard_Approach_Attack")           \
  X(Reconnoiter, 1, "eGuard_Approach_Reconnoiter") \
  X(Transport, 2, "eGuard_Approach_Transport")     \
  X(GuildAttack, 3, "eGuard_Approach_GuildAttack")

/// What an army that approaches the player's school comes to do.
enum class ApproachType { CORVANE_APPROACH_TYPES(CORVANE_ENUMERATOR) };
