#pragma once

#include <optional>
#include <string>

#include "registry/world_affect.h"

// How every screen prints a world bonus. Counts, slots, levels and tiers are whole numbers and the rest percents with
// one decimal. The two soldier-number bonuses are fractions in the tables and totals (0.15 is 15 % more), so they
// alone are scaled here.

/// "15.0%" or "3"; nothing for a kind that has no name.
[[nodiscard]] std::optional<std::string> worldAffectAmount(WorldAffectType kind, float value);
/// The localised name, " +" and the amount: "Soldiers on a march +15.0%".
[[nodiscard]] std::optional<std::string> worldAffectText(WorldAffectType kind, float value);
