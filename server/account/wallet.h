#pragma once

#include <json/value.h>

#include <cstdint>
#include <optional>

#include "registry/cash_type.h"
#include "server/frame/wire.h"

namespace server {

class User;

/// Tickets for card recommendations, which the client keeps apart from its currencies.
inline constexpr auto kScoutTicket = toEnum<eCashType>(kCashTypeCount);

/// A price in the four resources, which gems can make up for.
struct Cost {
  int64_t gold = 0;
  int64_t red = 0;
  int64_t blue = 0;
  int64_t yellow = 0;
};

/// A user's currencies, none of which can fall below 0. Energy, world energy, arena tickets and scout tickets refill
/// by themselves up to a cap, which gains may exceed.
class Wallet {
 public:
  explicit Wallet(User& user) : user_{user} {}

  [[nodiscard]] int64_t amount(eCashType type);
  /// A row of the amounts, in the order given.
  template <class... Types>
  [[nodiscard]] Json::Value totals(Types... types) {
    return row(amount(types)...);
  }
  /// Until the next point of a currency that refills; 0 when it is full.
  [[nodiscard]] int secondsToRefill(eCashType type);

  void add(eCashType type, int64_t gain);
  void set(eCashType type, int64_t amount);
  /// Refuses with the currency's "not enough" code.
  void pay(eCashType type, int64_t price);
  void pay(const Cost& cost);
  /// Does a job at once: takes what there is of `cost`, and gems for the rest and for the time.
  void payAtOnce(int seconds, const Cost& cost = {});

  /// The gem prices that the client shows.
  [[nodiscard]] int64_t gemsForTime(int seconds) const;
  [[nodiscard]] int64_t gemsAtOnce(int seconds, const Cost& cost);

 private:
  struct Purse;
  struct Refill {
    int64_t cap;
    int seconds;
  };

  /// With the refills up to now.
  Purse& purse(eCashType type);
  [[nodiscard]] std::optional<Refill> refillOf(eCashType type) const;

  User& user_;
};

}  // namespace server
