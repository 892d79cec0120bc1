#pragma once

#include "engine/scene/geometry.h"

/// The red of a price or a need that the player cannot meet: the theme's "too-dear".
[[nodiscard]] engine::Color tooDearColor();
/// The ink of the outlines, for words and numbers that stand on paper: the theme's "ink".
[[nodiscard]] engine::Color inkColor();
