/*
 * Looks up a recipe's first dish and splits its description into two lines of text.
 */
#include "school/facilities/cooking/food_lines.h"

#include "data/normal_data_mgr.h"
#include "data/records/supplies.h"

std::pair<std::string, std::string> splitLines(std::string_view description) {
  constexpr std::string_view kBreak = "<br>";
  const std::size_t first = description.find(kBreak);
  if (first == std::string_view::npos) return {std::string{description}, {}};
  const std::string_view rest = description.substr(first + kBreak.size());
  // Three pieces give the first and second, and the third is dropped; with no second break find
  // returns npos and the whole rest is kept.
  return {std::string{description.substr(0, first)}, std::string{rest.substr(0, rest.find(kBreak))}};
}

std::pair<std::string, std::string> foodLines(const DataFoodRecipe& recipe) {
  if (recipe.makeFoods.empty()) return {};
  const auto* food = gameTables().probe<DataConsumeItem>(static_cast<RowId>(recipe.makeFoods.front().makeFoodId));
  return food ? splitLines(food->consumeInfo) : std::pair<std::string, std::string>{};
}
