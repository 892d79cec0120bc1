#pragma once

#include "engine/scene/geometry.h"

/// The red of a price or a need that the player cannot meet: the theme's "too-dear".
[[nodiscard]] engine::Color tooDearColor();
