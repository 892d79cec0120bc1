#pragma once

#include <string>
#include <utility>

struct DataFoodRecipe;

/// The two lines of what a recipe's dish does: its consumable's description, cut at "<br>". Both are empty when the
/// recipe makes nothing that the tables know.
[[nodiscard]] std::pair<std::string, std::string> foodLines(const DataFoodRecipe& recipe);
/// The first two pieces of a description cut at "<br>"; what is missing is empty.
[[nodiscard]] std::pair<std::string, std::string> splitLines(std::string_view description);
