#pragma once

#include <optional>

#include "engine/scene/geometry.h"

class CGameUI;

/// How far a tile lies from the player's school on the city map, in the metres that the lists show: the length
/// between the two tiles' layer positions over 25.6. Nothing while the lobby's main view is not the world map.
[[nodiscard]] std::optional<float> distanceFromSchool(const CGameUI& screen, engine::Vec2 tile);
/// The same on the world tutorial's map, from the tutorial's school; nothing while it is not the lobby's view.
[[nodiscard]] std::optional<float> distanceOnTutorialMap(const CGameUI& screen, engine::Vec2 tile);
