#pragma once

#include <string>
#include <string_view>

#include "engine/scene/geometry.h"
#include "registry/attribute.h"
#include "registry/card_state.h"
#include "registry/ids.h"

// The frames that stand for a card's values. Each name is empty for a value that has no picture.

[[nodiscard]] std::string_view attributeIcon(Attribute attribute);
[[nodiscard]] std::string_view cardStateIcon(CardState state);
[[nodiscard]] std::string enchantIcon(int level);
/// The square picture of a character row.
[[nodiscard]] std::string characterFace(DataId character);

/// The colour of a card's ground; that of N for an unknown rarity.
[[nodiscard]] engine::Color rarityColour(int rarity);
