#pragma once

#include <cstdint>
#include <string_view>

#include "registry/reward_type.h"
#include "support/player.h"

/// Expects the numbers that the lobby shows to be those that the server's store holds for the player: the top bar's
/// currencies, level and power, the energy before its cap, and the open card list's count. Only what is in view is
/// read. A currency that refills with time is given a second look a moment later, as the two clocks meet on a beat,
/// and is left alone after a jump of the clock (`Player::clockJumped`).
void expectNumbersAgree(Player& player, std::string_view where);

/// While it lives, the numbers are compared each time the player's game comes to rest after replies or pushes.
class NumbersWatch {
 public:
  explicit NumbersWatch(Player& player);
  NumbersWatch(const NumbersWatch&) = delete;
  NumbersWatch& operator=(const NumbersWatch&) = delete;
  ~NumbersWatch();

 private:
  Player& player_;
};

/// How much of what a reward gives the store holds for the player: a currency, the count of a consumable, an
/// ingredient, a jewel or a material, or the cards of that row. The reward is as the tables write it: for a currency,
/// the first number is the amount; for the rest it names the thing, and the second is the amount.
[[nodiscard]] int64_t heldInStore(Player& player, eReward type, int first);
/// What one reward of a table adds to that.
[[nodiscard]] int64_t amountGiven(eReward type, int first, int second);
/// Whether the text shows that amount, in full or with commas, as a number of its own.
[[nodiscard]] bool namesAmount(std::string_view text, int64_t amount);
/// Whether some text in view does.
[[nodiscard]] bool showsAmount(const Player& player, int64_t amount);
