#include "server/frame/allowance.h"

#include <algorithm>

#include "server/rules.h"

namespace server {
namespace {

/// What is left of an allowance, as of `updated`.
struct Allowance {
  std::string what;
  uint64_t who = 0;
  double left = 0;
  Time updated = 0;

  SERVER_TABLE("allowances", what, who);
  SERVER_FIELDS(left, updated);
};

}  // namespace

void spendAllowance(Game& game, std::string_view what, uint64_t who, Reply rate) {
  const double burst = rate["burst"].as<double>();
  const double perMinute = rate["perMinute"].as<double>();
  // A new one was last used at the epoch, and so is full.
  Allowance& allowance = game.store.get<Allowance>(std::string{what}, who);
  const auto minutes = static_cast<double>(std::max<Time>(game.now - allowance.updated, 0)) / 60;
  allowance.left = std::min(burst, allowance.left + minutes * perMinute);
  allowance.updated = game.now;
  require(allowance.left >= 1, ResultCode::DBFailed);
  allowance.left -= 1;
}

}  // namespace server
