#include "server/frame/allowance.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

#include "engine/net/json_text.h"
#include "server/rules.h"

namespace server {
namespace {

using std::chrono::milliseconds;

/// An allowance as the store keeps it.
struct StoredAllowance {
  std::string what;
  std::string who;
  int64_t wholeAt = 0;

  SERVER_TABLE("allowance_refills", what, who);
  SERVER_FIELDS(wholeAt);

  /// Takes one, as `Allowance::take`.
  bool take(const Rate& rate, int64_t now) {
    Allowance allowance{wholeAt};
    const bool taken = allowance.take(rate, now);
    wholeAt = allowance.wholeAt;
    return taken;
  }
  [[nodiscard]] int64_t left(const Rate& rate, int64_t now) const { return Allowance{wholeAt}.left(rate, now); }
};

/// An allowance as the server kept it before: what was left as of `updated`, in seconds, with shared ones under 0.
struct AllowanceFromBefore {
  std::string what;
  uint64_t who = 0;
  double left = 0;
  Time updated = 0;

  SERVER_TABLE("allowances", what, who);
  SERVER_FIELDS(left, updated);
};

/// How long a client keeps its place in line without asking again, and how many may wait at once.
constexpr int64_t kTurnKept = 60'000;
constexpr size_t kMostWaiting = 256;

/// A client that found the allowance spent.
struct Turn {
  /// When it first asked, and the order of its coming among those of that moment.
  int64_t since = 0;
  uint64_t order = 0;
  int64_t lastAsked = 0;
};

/// The clients in line for each shared allowance. Kept in memory, as a refusal undoes what the store holds.
struct Lines {
  std::map<std::string, std::map<std::string, Turn>, std::less<>> waiting;
  uint64_t arrivals = 0;
};

bool isBefore(const Turn& one, const Turn& other) {
  return std::tie(one.since, one.order) < std::tie(other.since, other.order);
}

int64_t millisecondsOf(Time time) {
  return time * 1000;
}

/// An allowance counts in milliseconds: one that came back faster would come back in no time at all.
constexpr int64_t kMostPerMinute = 60'000;
/// The longest that a whole allowance may take to come back, in milliseconds: half of what 64 bits count, so that the
/// moment at which it is whole again, counted from any time of the clock, still fits.
constexpr int64_t kLongestWhole = std::numeric_limits<int64_t>::max() / 2;

/// The member `key` of a rate section as a whole number from 1 to `most`. Otherwise throws `std::invalid_argument`,
/// which shows the value as `shown` does and says what is wrong with it, and with `most`, what `most` means.
int64_t countIn(Reply section, std::string_view key, std::string_view shown, int64_t most, std::string_view mostMeans) {
  const Json::Value& value = section[key].json();
  if (value.isNull()) throw std::invalid_argument{fmt::format("no {}", key)};
  const auto wrong = [&](std::string_view what) {
    return std::invalid_argument{
        fmt::format("{}, {}", fmt::format(fmt::runtime(shown), engine::toJsonText(value)), what)};
  };
  if (!value.isNumeric()) throw wrong("not a whole number");
  // Also as a double, so that a number past 64 bits reads as too large rather than as one of another kind.
  if (value.asDouble() > static_cast<double>(most) || (value.isInt64() && value.asInt64() > most))
    throw wrong(fmt::format("more than the {} {}", most, mostMeans));
  if (value.asDouble() < 1) throw wrong("fewer than one");
  if (!value.isInt64()) throw wrong("not a whole number");
  return value.asInt64();
}

}  // namespace

Rate Rate::of(Reply section) {
  const int64_t perMinute = countIn(section, "perMinute", "{} a minute", kMostPerMinute, "that an allowance can count");
  const milliseconds period{kMostPerMinute / perMinute};
  const int64_t burst = countIn(section, "burst", "a burst of {}", kLongestWhole / period.count(),
                                fmt::format("that an allowance of {} a minute can count", perMinute));
  return {burst, period};
}

int64_t Allowance::left(const Rate& rate, int64_t now) const {
  const int64_t period = rate.period.count();
  const int64_t whole = rate.burst * period;
  if (wholeAt > now + whole) return 1;
  return (whole - std::max(wholeAt - now, int64_t{0})) / period;
}

bool Allowance::take(const Rate& rate, int64_t now) {
  const int64_t period = rate.period.count();
  const int64_t whole = rate.burst * period;
  // A time further ahead than a whole allowance reaches is one from before the clock went back: one is left.
  const int64_t from = wholeAt > now + whole ? now + whole - period : std::max(wholeAt, now);
  if (from + period - now > whole) return false;
  wholeAt = from + period;
  return true;
}

void spendAllowance(Game& game, std::string_view what, uint64_t who, const Rate& rate) {
  StoredAllowance& stored = game.store.get<StoredAllowance>(std::string{what}, std::to_string(who));
  require(stored.take(rate, millisecondsOf(game.now)), ResultCode::DBFailed);
}

void keepAllowancesFromBefore(Game& game, std::string_view what, const Rate& rate) {
  for (const AllowanceFromBefore* before : game.store.where<AllowanceFromBefore>("what = ?", what)) {
    const double missing =
        std::clamp(static_cast<double>(rate.burst) - before->left, 0.0, static_cast<double>(rate.burst));
    const int64_t wholeAt =
        millisecondsOf(before->updated) + std::llround(missing * static_cast<double>(rate.period.count()));
    const std::string who = before->who == 0 ? std::string{} : std::to_string(before->who);
    StoredAllowance& stored = game.store.get<StoredAllowance>(std::string{what}, who);
    stored.wholeAt = std::max(stored.wholeAt, wholeAt);
    game.store.erase(*before);
  }
}

void spendAllowanceInTurn(Game& game, std::string_view what, const std::string& client, const Rate& rate) {
  const int64_t now = millisecondsOf(game.now);
  Lines& lines = game.store.memo<Lines>();
  auto& line = lines.waiting[std::string{what}];
  // A place taken after now is one from before the clock went back, which would hold the line up until it caught up.
  std::erase_if(line, [&](const auto& entry) {
    return entry.second.lastAsked < now - kTurnKept || entry.second.lastAsked > now;
  });

  const auto mine = line.find(client);
  const Turn placed = mine != line.end() ? mine->second : Turn{now, ++lines.arrivals, now};
  const auto ahead = std::ranges::count_if(
      line, [&](const auto& entry) { return entry.first != client && isBefore(entry.second, placed); });
  StoredAllowance& stored = game.store.get<StoredAllowance>(std::string{what}, std::string{});
  if (stored.left(rate, now) > ahead && stored.take(rate, now)) {
    line.erase(client);
    return;
  }

  // A full line takes nobody more, so that those who came first keep their places.
  if (mine != line.end() || line.size() < kMostWaiting)
    line.insert_or_assign(client, Turn{placed.since, placed.order, now});
  refuse(ResultCode::DBFailed);
}

}  // namespace server
