/*
 * Carries goods between allies. The sender pays for goods and tax at the start, and the march
 * holds only the goods. On arrival they go to the receiver, or turn back to the sender if the
 * receiver's school has moved. Both ends pass through handOver, which empties the load.
 */
#include <algorithm>
#include <cmath>

#include "server/world/march_rows.h"
#include "server/world/marching.h"
#include "server/world/reports.h"
#include "server/world/world_rules.h"

// Resources sent to a member of the guild.
namespace server {
namespace {

constexpr double kTaxPercent = 25;

/// Takes the goods and the tax on top of them.
Goods loadGoods(User& user, const std::vector<int>& amounts) {
  Goods goods{};
  require(amounts.size() == goods.size(), ResultCode::InvalidParameter);
  // Kept from falling below 0, or a bonus over 25 would make the tax a refund.
  const double tax = std::max(kTaxPercent - user.bonus(WorldAffectType::ResourceSupportTaxPlus), 0.0);
  int64_t total = 0;
  for (size_t index = 0; index < goods.size(); ++index) {
    require(amounts[index] >= 0, ResultCode::InvalidParameter);
    goods[index] = amounts[index];
    total += goods[index];
    // The tax is rounded up for each resource: at 20 percent, 101 costs 101 + 21 = 122.
    user.wallet.pay(kGoodsTypes[index], goods[index] + static_cast<int64_t>(std::ceil(tax * goods[index] / 100)));
  }
  // The limit is on the goods alone, without the tax.
  require(total > 0 && total <= user.bonus(WorldAffectType::ResourceSupportMaxPlus), ResultCode::InvalidParameter);
  return goods;
}

Json::Value sendGoods(User& user, const Args& args) {
  Game& game = user.game;
  User& receiver = game.user(args.id("destuid"));
  require(receiver.id != user.id, ResultCode::NotAvailableUser);
  require(areAllies(user, receiver), ResultCode::NotSameGuild);

  March& march = newMarch(user, Errand::Transport, {}, siteAt(game, homeOf(receiver), SiteKind::School));
  march.load = loadGoods(user, args.integers("resources"));
  setOut(game, march);
  return row(0, rows(kGoodsTypes, [&](eCashType type) { return user.wallet.amount(type); }), startRow(game, march));
}

void handOver(Game& game, March& march, User& receiver) {
  for (size_t index = 0; index < march.load.size(); ++index) receiver.wallet.add(kGoodsTypes[index], march.load[index]);
  game.push(receiver.id, PushType::TransportStartReceiveComplete, row(), reportTransport(receiver, march, receiver),
            legRow(game, march), march.load);
  // Emptied last, since the report and the push above read it, and so that the same goods are not
  // added twice.
  march.load = {};
}

}  // namespace

void deliverGoods(Game& game, March& march) {
  User& receiver = game.user(march.opponent);
  // The load stays on the march for returnGoods. The tax is not part of it and is not given back.
  if (homeOf(receiver) != march.target) return turnBack(game, march);
  headHome(game, march, Leg::Won);
  // The sender's report is made before handOver empties the march.
  game.push(march.owner, PushType::TransportStart, row(), reportTransport(game.user(march.owner), march, receiver));
  handOver(game, march, receiver);
}

void returnGoods(Game& game, March& march) {
  handOver(game, march, game.user(march.owner));
}

void addTransportRules(RuleBook& rules) {
  rules.command(CommandId::WorldStartResourcesTransport, sendGoods);
}

}  // namespace server
