#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "registry/ids.h"
#include "server/frame/game_time.h"
#include "server/store/store.h"

namespace server {

/// What a caller presents besides the body of a command: its sign-in ticket, which the transport carries as a cookie.
struct Caller {
  /// As presented; empty for none.
  std::string ticket;
  /// A ticket that a rule issued, for the reply to carry; empty for none.
  std::string issued = {};
  /// Set when the command finds, as it runs, that its answer rests on what anyone may guess rather than on a ticket
  /// of the user named: a session alone, or a proof that failed. It names the user, so that the transport can space
  /// out such answers, whether they hit or miss. What a sign-in id rests on is told before the command runs
  /// (`Realm::guessBefore`).
  std::optional<uint64_t> guessed = {};
  /// Where the command came from, as far as the transport can tell; empty when it cannot.
  std::string address = {};
};

/// What a guess at a sign-in id is paced as: a number that no user has, so that it shares no turn with a user's.
/// Nothing for an id of a form that is drawn at random from more numbers than can be tried, as the game draws them (a
/// number of nineteen digits, or its device id of 128 random bits, or of 64 on an older install): found or not, its
/// answer need not wait, since no answer helps to find one.
[[nodiscard]] std::optional<uint64_t> signInGuess(std::string_view accountId);

/// A ticket proves that its holder signed in to an account, and so may name the account's user before it has a
/// session. It lasts this long after it was issued, last used to log in, or last came with a command of the session.
inline constexpr Time kTicketLifetime = Time{24} * 60 * 60;

/// A fresh ticket for `user`, of which only a hash is kept. The user's oldest tickets lapse when there are many.
[[nodiscard]] std::string issueTicket(Store& store, UserId user, Time now);

/// The user of a ticket that has not lapsed; 0 for any other text.
[[nodiscard]] UserId ticketHolder(Store& store, std::string_view ticket, Time now);

/// The user to whom a ticket was issued, lapsed or not, while it is kept; 0 for any other text.
[[nodiscard]] UserId ticketOwner(Store& store, std::string_view ticket);

/// Makes a ticket that has not lapsed last a full lifetime from `now`.
void renewTicket(Store& store, std::string_view ticket, Time now);

}  // namespace server
