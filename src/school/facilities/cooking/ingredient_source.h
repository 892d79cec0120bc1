#pragma once

#include <optional>
#include <span>

#include "engine/scene/geometry.h"
#include "player/game_db/world_search.h"

// Where the cafeteria's "Find it" leads: the city's roaming rivals that leave an ingredient behind.

/// Whether a rival of that kind and level leaves the ingredient.
[[nodiscard]] bool leavesIngredient(int monster, int level, int ingredient);

/// Of the monsters found, the one nearest to `home` by march that leaves the ingredient and whose level is at most
/// `reach`, the highest level that the player may hunt; nothing when none of them is both.
[[nodiscard]] std::optional<WorldSearchData> nearestIngredientSource(int ingredient,
                                                                     std::span<const WorldSearchData> monsters,
                                                                     int reach, engine::Vec2 home);

/// The lowest level of any rival that leaves the ingredient; nothing when no rival does.
[[nodiscard]] std::optional<int> lowestIngredientLevel(int ingredient);
