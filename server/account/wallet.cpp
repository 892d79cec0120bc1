/*
 * Keeps one purse for each of a user's currencies and takes prices out of them. No timer runs:
 * purse() adds the points earned since the last visit whenever a purse is read or changed, by the
 * cap and interval that refillOf gives. Negative amounts are refused, and a payment is checked
 * before it is subtracted, so no purse falls below 0.
 */
#include "server/account/wallet.h"

#include <array>

#include "data/records/grades.h"
#include "server/account/user.h"
#include "server/frame/game.h"
#include "server/frame/refusal.h"

namespace server {
namespace {

constexpr int kSecondsPerMinute = 60;

std::array<std::pair<eCashType, int64_t>, 4> partsOf(const Cost& cost) {
  return {{{eCashType::Gold, cost.gold},
           {eCashType::RedStone, cost.red},
           {eCashType::BlueStone, cost.blue},
           {eCashType::YellowStone, cost.yellow}}};
}

ResultCode shortageOf(eCashType type) {
  switch (type) {
    case eCashType::Gold: return ResultCode::NotEnoughGold;
    case eCashType::Gem: return ResultCode::NotEnoughCash;
    case eCashType::RedStone:
    case eCashType::BlueStone:
    case eCashType::YellowStone: return ResultCode::NotEnoughStone;
    case eCashType::Energy:
    case eCashType::WorldEnergy: return ResultCode::NotEnoughEnergy;
    default: return ResultCode::NotEnoughResource;
  }
}

/// How many gems buy `amount`, at `perGem` each.
int64_t gemsFor(int64_t amount, int64_t perGem) {
  perGem = std::max<int64_t>(perGem, 1);
  // Rounds up: 125 at 60 each costs 3 gems, 120 costs 2, and nothing or less costs 0.
  return amount > 0 ? (amount + perGem - 1) / perGem : 0;
}

}  // namespace

struct Wallet::Purse {
  UserId user = 0;
  eCashType type{};
  int64_t amount = 0;
  /// When the wait for the next point began. A new purse has waited for ever, so it starts full.
  Time refillStart = 0;

  SERVER_TABLE("purses", user, type);
  SERVER_FIELDS(amount, refillStart);
};

int64_t Wallet::amount(eCashType type) {
  return purse(type).amount;
}

int Wallet::secondsToRefill(eCashType type) {
  const Purse& held = purse(type);
  const auto refill = refillOf(type);
  // purse() has just credited the whole intervals, so below the cap the next point lies ahead.
  return refill && held.amount < refill->cap ? user_.game.secondsUntil(held.refillStart + refill->seconds) : 0;
}

void Wallet::add(eCashType type, int64_t gain) {
  require(gain >= 0, ResultCode::InvalidParameter);
  purse(type).amount += gain;
}

void Wallet::set(eCashType type, int64_t amount) {
  require(amount >= 0, ResultCode::InvalidParameter);
  purse(type).amount = amount;
}

void Wallet::pay(eCashType type, int64_t price) {
  require(price >= 0, ResultCode::InvalidParameter);
  Purse& held = purse(type);
  require(held.amount >= price, shortageOf(type));
  held.amount -= price;
}

void Wallet::pay(const Cost& cost) {
  for (const auto& [type, price] : partsOf(cost)) pay(type, price);
}

void Wallet::payAtOnce(int seconds, const Cost& cost) {
  // The gems are priced and paid before the resources are touched, because emptied purses would
  // raise the price. With 300 of 500 gold held, gems cover 200 and the loop takes the 300.
  pay(eCashType::Gem, gemsAtOnce(seconds, cost));
  for (const auto& [type, price] : partsOf(cost)) pay(type, std::min(price, amount(type)));
}

int64_t Wallet::gemsForTime(int seconds) const {
  // The constant is the number of gems for a minute: at 2 a gem buys 30 seconds, so 45 seconds
  // cost 2 gems.
  return gemsFor(seconds, kSecondsPerMinute / std::max(user_.game.constant("TimeToJam").as<int>(), 1));
}

int64_t Wallet::gemsAtOnce(int seconds, const Cost& cost) {
  int64_t gems = gemsForTime(seconds);
  for (const auto& [type, price] : partsOf(cost)) {
    const int perGem = user_.game.constant(type == eCashType::Gold ? "GoldToJam" : "StoneToJam").as<int>();
    // Each resource is rounded up on its own, and a surplus counts as 0, so plenty of one does not
    // pay for another.
    gems += gemsFor(price - amount(type), perGem);
  }
  return gems;
}

Wallet::Purse& Wallet::purse(eCashType type) {
  Purse& purse = user_.store.get<Purse>(user_.id, type);
  const auto refill = refillOf(type);
  if (!refill) return purse;

  const Time now = user_.game.now;
  purse.refillStart = std::min(purse.refillStart, now);  // The clock may have been set back.
  // Held at 0 or more, so an amount above the cap is not cut down.
  const int64_t missing = std::max<int64_t>(refill->cap - purse.amount, 0);
  const int64_t points = std::min((now - purse.refillStart) / refill->seconds, missing);
  purse.amount += points;
  // With 60 seconds a point, 7 of 10 held and 150 seconds gone, 2 points are added and the start
  // moves on by 120, which keeps the other 30. A full purse restarts at now, so time spent at the
  // cap earns nothing later.
  purse.refillStart = points == missing ? now : purse.refillStart + points * refill->seconds;
  return purse;
}

std::optional<Wallet::Refill> Wallet::refillOf(eCashType type) const {
  const Game& game = user_.game;
  if (type == eCashType::Energy || type == eCashType::WorldEnergy) {
    const auto* level = game.tables.GetNormalData<DataPlayerLevel>(user_.profile.level);
    if (!level) return std::nullopt;
    const int minutes = std::max(game.constant("EnegyAddTime").as<int>(), 1);
    return Refill{type == eCashType::Energy ? level->maxEnergy : level->maxWorldEnergy, minutes * kSecondsPerMinute};
  }
  if (type != eCashType::ArenaTicket && type != kScoutTicket) return std::nullopt;
  const Reply tickets = game.balance(type == kScoutTicket ? "account.scoutTickets" : "account.arenaTickets");
  // At least 1 second, because purse() divides by it.
  return Refill{tickets["cap"].as<int>(), std::max(tickets["seconds"].as<int>(), 1)};
}

}  // namespace server
