/*
 * Draws at random by weight or evenly: `drawRow` gathers the first number of each row and leaves
 * the choice to `drawIndex`.
 */
#include "server/frame/lottery.h"

#include <numeric>
#include <stdexcept>
#include <vector>

#include "server/frame/game.h"

namespace server {

size_t drawIndex(Game& game, std::span<const int> weights) {
  const int total = std::reduce(weights.begin(), weights.end());
  if (total <= 0) throw std::logic_error{"A lottery has no lots"};

  size_t index = 0;
  // With weights 2, 0, 3, a lot of 3 becomes 1, passes the zero and ends at index 2.
  for (int lot = game.random.integer(1, total); lot > weights[index]; ++index) lot -= weights[index];
  return index;
}

Reply drawRow(Game& game, Reply rows) {
  std::vector<int> weights;
  for (const Reply row : rows) weights.push_back(row[0].as<int>());
  return rows[static_cast<int>(drawIndex(game, weights))];
}

Reply drawAny(Game& game, Reply list) {
  return list[game.random.integer(0, static_cast<int>(list.size()) - 1)];
}

}  // namespace server
