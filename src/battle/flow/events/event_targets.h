#pragma once

#include "battle/actors/fighter/fighter_types.h"

/// Whom an event of this owner acts on: those of its found targets that still exist or, when it has not searched, the
/// owner itself. Nobody without an owner.
[[nodiscard]] CharacterList targetsOf(Character* owner);
/// The same, for an event that uses the search up.
[[nodiscard]] CharacterList takeTargetsOf(Character* owner);
