#pragma once

#include <cstdint>
#include <string_view>

#include "data/reply.h"

namespace server {

class Game;

/// Takes one from a stored allowance that refills with time, or refuses with `DBFailed` (the player is asked to try
/// again) when it is spent. `rate` is a balance section {"burst": at once, "perMinute": back each minute}; `what` and
/// `who` name the allowance, so that each sender has one of its own. A refused command gives back what it took.
void spendAllowance(Game& game, std::string_view what, uint64_t who, Reply rate);

}  // namespace server
