#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/reply.h"

namespace server {

class Game;

/// So many at once, then one more back each `period`.
struct Rate {
  int64_t burst = 1;
  std::chrono::milliseconds period{1000};

  /// From a balance section {"burst": at once, "perMinute": back each minute}, both whole numbers: from one a minute
  /// to one each millisecond, and a burst of at least one that comes back whole within 2^62 ms, so that the moment at
  /// which it is whole again fits 64 bits from any time of the clock. Throws `std::invalid_argument`, which names the
  /// value and what is wrong with it, for a section that lacks either or gives anything else.
  [[nodiscard]] static Rate of(Reply section);
};

/// What is left of an allowance that refills with time, kept as the moment at which it is whole again, in milliseconds
/// on its owner's clock. It refills from the later of that moment and now, and never from further ahead than its own
/// burst: a clock that is set back makes nobody wait longer than one period for the next one.
struct Allowance {
  int64_t wholeAt = 0;

  /// How many may be taken at `now`.
  [[nodiscard]] int64_t left(const Rate& rate, int64_t now) const;
  /// Takes one, or gives false and changes nothing when none is left.
  bool take(const Rate& rate, int64_t now);
};

/// Takes one from a stored allowance, or refuses with `DBFailed` (the player is asked to try again) when it is spent.
/// `what` and `who` name the allowance, so that each sender has one of its own. A refused command gives back what it
/// took.
void spendAllowance(Game& game, std::string_view what, uint64_t who, const Rate& rate);

/// Carries the allowances named `what` over from the form in which the server kept them before, so that a world
/// written then keeps what its senders had spent; the old ones go.
void keepAllowancesFromBefore(Game& game, std::string_view what, const Rate& rate);

/// Takes one from a stored allowance that all clients share, in turns: a client that finds it spent keeps its place
/// in line for a minute while it asks again, and what comes back goes to those in line first, in the order in which
/// they came; a full line takes nobody more. So a client that asks without pause gets no more than its turn while
/// others wait. `client` is what tells clients apart, such as their address. Refuses with `DBFailed` when it is not the
/// client's turn.
void spendAllowanceInTurn(Game& game, std::string_view what, const std::string& client, const Rate& rate);

}  // namespace server
