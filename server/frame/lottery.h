#pragma once

#include <cstddef>
#include <span>

#include "data/reply.h"

namespace server {

class Game;

/// A place in `weights`, each as likely as its weight. Throws `std::logic_error` when there is nothing to draw.
[[nodiscard]] size_t drawIndex(Game& game, std::span<const int> weights);
/// One of a list of [weight, ...], as the balance file writes odds.
[[nodiscard]] Reply drawRow(Game& game, Reply rows);
/// One element of a list, all equally likely.
[[nodiscard]] Reply drawAny(Game& game, Reply list);

}  // namespace server
