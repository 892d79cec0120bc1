#pragma once

#include <array>
#include <string>
#include <string_view>

#include "registry/ids.h"

/// What the two combining facilities, the cafeteria and the jeweller, share of a recipe: its costs, its time and
/// its four materials.
struct CombineRecipe {
  struct Material {
    int id = -1;  ///< -1 for an empty slot.
    int count = 0;
  };

  DataId id = 0;
  std::string name;
  int minutes = 0;
  int gold = 0;
  int redStone = 0;
  int blueStone = 0;
  int yellowStone = 0;
  std::array<Material, 4> materials{};
};

/// The stone that an idle panel shows: the first of red, blue and yellow that costs anything.
struct ShownStone {
  std::string_view icon;
  int cost;
};
[[nodiscard]] ShownStone shownStone(const CombineRecipe& recipe);
