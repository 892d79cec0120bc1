#include "server/frame/lottery.h"
#include "server/rules.h"
#include "server/shop/shop.h"

namespace server {
namespace {

using enum eCashType;

// The client shows these from numbers of its own.
constexpr int kSlotCount = 4;
constexpr int kStockSeconds = 6 * 60 * 60;
constexpr int kRenewalsPerDay = 10;
constexpr int kGemsPerRenewal = 10;

struct Slot {
  /// 0 is one star. The stars multiply the count.
  int grade = 0;
  Reward goods;
  eReward priceType{};
  int unitPrice = 0;
  bool bought = false;

  SERVER_FIELDS(grade, goods, priceType, unitPrice, bought);
};

struct Market {
  UserId user = 0;
  std::vector<Slot> slots;
  Time stockEnd = 0;
  /// The renewals paid for on the day that starts at `day`.
  int renewals = 0;
  Time day = 0;

  SERVER_TABLE("markets", user);
  SERVER_FIELDS(slots, stockEnd, renewals, day);
};

eCashType currencyOf(eReward priceType) {
  switch (priceType) {
    case eReward::RedStone: return RedStone;
    case eReward::BlueStone: return BlueStone;
    case eReward::YellowStone: return YellowStone;
    default: return Gold;
  }
}

Slot drawSlot(Game& game, Reply shelf) {
  const auto [weight, type, kinds, count, priceType, unitPrice] =
      drawRow(game, shelf).as<int, eReward, Reply, int, eReward, int>();
  const auto [odds, grade, percent] = drawRow(game, game.balance("market.grades")).as<int, int, int>();
  return {grade, {type, drawAny(game, kinds).as<int>(), count * (grade + 1)}, priceType, unitPrice * percent / 100};
}

void restock(Game& game, Market& market) {
  market.slots.clear();
  for (int slot = 0; slot < kSlotCount; ++slot)
    market.slots.push_back(drawSlot(game, game.balance("market.shelves")[slot]));
  market.stockEnd = game.now + kStockSeconds;
}

Market& marketOf(User& user) {
  auto& market = user.store.get<Market>(user.id);
  if (const Time today = user.game.dayStart(); market.day < today) {
    market.day = today;
    market.renewals = 0;
  }
  return market;
}

Json::Value slotRows(const Market& market) {
  Json::Value list = row();
  for (const auto& [grade, goods, priceType, unitPrice, bought] : market.slots) {
    list.append(row(list.size(), grade, goods.type, goods.kind, goods.amount, priceType, unitPrice, bought));
  }
  return list;
}

Json::Value showMarket(User& user, const Args& /*args*/) {
  Market& market = marketOf(user);
  if (market.stockEnd <= user.game.now) restock(user.game, market);
  return row(row(market.renewals, user.game.secondsUntil(market.stockEnd), slotRows(market)));
}

Json::Value renewMarket(User& user, const Args& /*args*/) {
  Market& market = marketOf(user);
  require(market.renewals < kRenewalsPerDay, ResultCode::ShopBuyLimit);
  ++market.renewals;
  user.wallet.pay(Gem, int64_t{market.renewals} * kGemsPerRenewal);
  restock(user.game, market);
  return row(row(market.renewals, kStockSeconds, user.wallet.amount(Gem), slotRows(market)));
}

Json::Value buySlot(User& user, const Args& args) {
  Market& market = marketOf(user);
  require(user.game.now < market.stockEnd, ResultCode::NotAvailableForPurchase);
  Slot& slot = market.slots.at(args.integer("slot", 0, kSlotCount - 1));
  require(!slot.bought, ResultCode::ShopBuyLimit);

  slot.bought = true;
  user.wallet.pay(currencyOf(slot.priceType), int64_t{slot.goods.amount} * slot.unitPrice);
  // The client adds the goods to these totals.
  const Json::Value totals = user.wallet.totals(Gem, Gold, RedStone, BlueStone, YellowStone);
  return row(joined(totals, row(user.grant(slot.goods))));
}

}  // namespace

void addMarketRules(RuleBook& rules) {
  rules.command(CommandId::MarketList, showMarket);
  rules.command(CommandId::MarketRenew, renewMarket);
  rules.command(CommandId::MarketBuy, buySlot);
}

}  // namespace server
