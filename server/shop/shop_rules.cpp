#include "data/records/shop.h"
#include "data/shop_goods_info.h"
#include "data/table_set.h"
#include "engine/net/json_text.h"
#include "server/mail/mail.h"
#include "server/rules.h"
#include "server/shop/shop.h"

namespace server {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerDay = 86400;
constexpr int kMaxReceiptLength = 8192;
constexpr int kBundlesForTheBonus = 4;

/// Goods that a user has bought at least once. The bonus of the bundles counts as one more bundle.
struct Purchase {
  UserId user = 0;
  GoodsKind kind{};
  int goods = 0;
  std::string date;
  /// The start of a day: for monthly goods the last one paid for, and for a fund the one of the purchase.
  Time day = 0;
  /// Monthly goods.
  Time end = 0;
  /// Funds. The steps are named by their conditions, and hold the date when they were taken.
  int category = 0;
  std::map<int, std::string> stepsTaken;

  SERVER_TABLE("purchases", user, kind, goods);
  SERVER_FIELDS(date, day, end, category, stepsTaken);
};

/// An order of the store that has been delivered.
struct Order {
  std::string id;
  UserId user = 0;

  SERVER_TABLE("orders", id);
  SERVER_FIELDS(user);
};

enum class FirstPurchaseState { None = 0, RewardWaiting = 1, RewardTaken = 2 };

struct FirstPurchase {
  UserId user = 0;
  FirstPurchaseState state{};
  Time time = 0;

  SERVER_TABLE("first_purchases", user);
  SERVER_FIELDS(state, time);
};

struct LevelOffer {
  UserId user = 0;
  int goods = 0;
  int seconds = 0;
  Time end = 0;

  SERVER_TABLE("level_offers", user, goods);
  SERVER_FIELDS(seconds, end);
};

// The tables

template <class Row>
std::vector<const Row*> rowsOf(const Game& game, int goods) {
  std::vector<const Row*> found;
  for (const Row& row : game.tables.all<Row>()) {
    if (static_cast<int>(row.id) == goods) found.push_back(&row);
  }
  require(!found.empty(), ResultCode::NotFoundShopInfo);
  return found;
}

Reward contentOf(const DataGoodsList& row) {
  return Reward::fromTable(toEnum<eReward>(row.goodsValue11), row.goodsValue12, row.goodsValue13);
}

Reward contentOf(const DataGroupPackage& row) {
  return Reward::fromTable(toEnum<eReward>(row.packageValue9), row.packageValue10, row.packageValue11);
}

template <class Row>
Gift giftOf(const Game& game, int goods, GoodsKind kind) {
  Gift gift{GiftKind::Purchase, {}, goods, toInt(kind)};
  for (const Row* row : rowsOf<Row>(game, goods)) gift.goods.push_back(contentOf(*row));
  return gift;
}

const DataGoodsList& goodsOfKind(const Game& game, int goods, GoodsKind kind) {
  const DataGoodsList& row = *rowsOf<DataGoodsList>(game, goods).front();
  require(toInt(row.goodsKind) == toInt(kind), ResultCode::NotFoundShopInfo);
  return row;
}

const DataGroupPackage& bundleRow(const Game& game, int goods, bool bonus) {
  const DataGroupPackage& row = *rowsOf<DataGroupPackage>(game, goods).front();
  require((row.packageKind == DataGroupPackage::kEventKind) == bonus, ResultCode::NotFoundShopInfo);
  return row;
}

std::vector<const DataFundPackage*> fundSteps(const Game& game, int goods, int category) {
  auto steps = rowsOf<DataFundPackage>(game, goods);
  std::erase_if(steps, [&](const DataFundPackage* step) { return step->fundLevel != category; });
  require(!steps.empty(), ResultCode::NotFoundShopInfo);
  return steps;
}

// Buying

/// The desktop's store takes no money and signs nothing. So a receipt counts if it names the product, and only once.
void redeemReceipt(User& user, const Args& args, const std::string& product) {
  const Json::Value json = engine::parseJsonText(args.text("receipt", kMaxReceiptLength)).value_or(Json::Value{});
  const Reply receipt{json};
  const auto order = receipt["orderId"].as<std::string>();
  require(!order.empty() && receipt["productId"].as<std::string>() == product, ResultCode::NotAvailableForPurchase);
  require(!user.store.find<Order>(order), ResultCode::CanNotBeDuplicatePurchase);
  user.store.add(Order{order, user.id});

  auto& first = user.store.get<FirstPurchase>(user.id);
  if (first.state == FirstPurchaseState::None) first = {user.id, FirstPurchaseState::RewardWaiting, user.game.now};
}

Purchase& record(User& user, GoodsKind kind, int goods) {
  auto& purchase = user.store.get<Purchase>(user.id, kind, goods);
  purchase.date = user.game.dateText();
  purchase.day = user.game.dayStart();
  return purchase;
}

Purchase& recordOnce(User& user, GoodsKind kind, int goods, ResultCode otherwise = ResultCode::ShopBuyLimit) {
  require(!user.store.find<Purchase>(user.id, kind, goods), otherwise);
  return record(user, kind, goods);
}

/// Gives a day's goods at once. Buying again lengthens the run.
Json::Value buyMonthly(User& user, const Args& args) {
  const int goods = args.integer("shop_uid");
  const DataGoodsList& offer = goodsOfKind(user.game, goods, GoodsKind::Monthly);
  redeemReceipt(user, args, offer.productId);

  Purchase& purchase = record(user, GoodsKind::Monthly, goods);
  purchase.end = std::max(purchase.end, user.game.now) + Time{offer.days} * kSecondsPerDay;
  return row(row(storeGift(user, giftOf<DataGoodsList>(user.game, goods, GoodsKind::Monthly)), row()));
}

/// Also the goods that are always on sale, which are listed among the packages.
Json::Value buyPackage(GoodsKind kind, User& user, const Args& args) {
  const int goods = args.integer("shop_uid");
  const DataGoodsList& offer = goodsOfKind(user.game, goods, kind);
  redeemReceipt(user, args, offer.productId);

  require(offer.rebuy != 0 || !user.store.find<Purchase>(user.id, GoodsKind::Package, goods), ResultCode::ShopBuyLimit);
  record(user, GoodsKind::Package, goods);
  return row(storeGift(user, giftOf<DataGoodsList>(user.game, goods, kind)));
}

Json::Value buyFund(User& user, const Args& args) {
  const int goods = args.integer("shop_uid");
  const int category = args.integer("category");
  redeemReceipt(user, args, fundSteps(user.game, goods, category).front()->productId);
  recordOnce(user, GoodsKind::Fund, goods).category = category;
  return row(row(goods, category));
}

Json::Value buyBundle(User& user, const Args& args) {
  const int goods = args.integer("shop_uid");
  redeemReceipt(user, args, bundleRow(user.game, goods, false).productId);
  recordOnce(user, GoodsKind::Bundle, goods);
  return row(storeGift(user, giftOf<DataGroupPackage>(user.game, goods, GoodsKind::Bundle)));
}

// What purchases pay out later

/// Stores today's gift of all monthly goods that run, unless it has been given, and returns their list.
Json::Value payMonthlyGoods(User& user) {
  Game& game = user.game;
  Json::Value gifts = row();
  for (Purchase* purchase : user.store.all<Purchase>(user.id, GoodsKind::Monthly)) {
    // The day of the purchase was the first, so the one on which the run ends would be one too many.
    if (purchase->end < game.dayEnd() || purchase->day >= game.dayStart()) continue;
    purchase->day = game.dayStart();
    gifts.append(storeGift(user, giftOf<DataGoodsList>(game, purchase->goods, GoodsKind::Monthly)));
  }
  return gifts;
}

/// The day of the purchase is the first. Rounding allows for the days on which the clocks change.
int daysOfFund(const Game& game, const Purchase& fund) {
  return 1 + static_cast<int>((game.dayStart() - fund.day + kSecondsPerDay / 2) / kSecondsPerDay);
}

Json::Value claimFundStep(User& user, const Args& args) {
  const int goods = args.integer("shop_uid");
  const int condition = args.integer("condition");
  auto& fund = require(user.store.find<Purchase>(user.id, GoodsKind::Fund, goods), ResultCode::NotAvailableForReward);

  Gift gift{GiftKind::Purchase, {}, goods, toInt(GoodsKind::Fund)};
  for (const DataFundPackage* step : fundSteps(user.game, goods, fund.category)) {
    if (step->stepCondition != condition) continue;
    const bool byLevel = step->fundKind == DataFundPackage::Kind::Growth;
    require((byLevel ? user.profile.level : daysOfFund(user.game, fund)) >= condition, ResultCode::NotEnoughCondition);
    gift.goods.push_back(Reward::fromRow(*step));
  }
  require(!gift.goods.empty(), ResultCode::NotFoundReward);
  require(fund.stepsTaken.emplace(condition, user.game.dateText()).second, ResultCode::AlreadyReceivedReward);
  return row(row(condition, storeGift(user, std::move(gift))));
}

Json::Value claimBundleBonus(User& user, const Args& args) {
  const auto goods = static_cast<int>(bundleRow(user.game, args.integer("shop_uid"), true).id);
  require(std::ssize(user.store.all<Purchase>(user.id, GoodsKind::Bundle)) >= kBundlesForTheBonus,
          ResultCode::NotAvailableForReward);
  recordOnce(user, GoodsKind::Bundle, goods, ResultCode::AlreadyReceivedReward);
  return row(storeGift(user, giftOf<DataGroupPackage>(user.game, goods, GoodsKind::Bundle)));
}

Json::Value claimFirstPurchase(User& user, const Args& /*args*/) {
  auto& first = user.store.get<FirstPurchase>(user.id);
  require(first.state != FirstPurchaseState::None, ResultCode::NotAvailableForReward);
  require(first.state != FirstPurchaseState::RewardTaken, ResultCode::AlreadyReceivedReward);
  first.state = FirstPurchaseState::RewardTaken;
  const auto goods = Reward::listFrom(user.game.balance("shop.firstPurchaseRewards"));
  return row(storeGift(user, {GiftKind::FirstPurchase, goods, static_cast<int>(first.time)}));
}

/// A package or a box is named by goods of the shop. The client cannot unpack one, so what it holds comes by mail.
void unpack(Game& game, const BundleGranted& granted) {
  for (int count = 0; count < granted.reward.amount; ++count) {
    sendGift(granted.user, giftOf<DataGoodsList>(game, granted.reward.kind, GoodsKind::Package));
  }
}

// The lists

/// One that has ended says so by a time below 0, as 0 would let it run for another second.
Json::Value offerRow(const Game& game, const LevelOffer& offer) {
  return row(offer.goods, offer.seconds, offer.end - game.now);
}

Json::Value openOffer(User& user, const Args& args) {
  Game& game = user.game;
  const int wanted = args.integer("shop_uid");
  for (const Reply entry : game.levelOffers()) {
    const auto [level, goods, picture, minutes] = entry.as<int, int, Reply, int>();
    if (goods != wanted) continue;
    require(user.profile.level >= level, ResultCode::NotEnoughLV);

    auto& offer = user.store.get<LevelOffer>(user.id, goods);
    const int seconds = minutes * kSecondsPerMinute;
    if (offer.end == 0) offer = {user.id, goods, seconds, game.now + seconds};
    return row(offerRow(game, offer));
  }
  refuse(ResultCode::NotFoundShopInfo);
}

Json::Value listPurchases(User& user, const Args& /*args*/) {
  Game& game = user.game;
  const auto bought = [&](GoodsKind kind) { return user.store.all<Purchase>(user.id, kind); };
  const auto plainRow = [](const Purchase& purchase) { return row(purchase.goods, purchase.date); };
  const auto fundRow = [&](const Purchase& fund) {
    return row(fund.goods, fund.category, daysOfFund(game, fund), fund.date, fund.stepsTaken);
  };
  const auto monthlyRow = [&](const Purchase& purchase) {
    const int seconds = game.secondsUntil(purchase.end);
    const int days = (seconds + kSecondsPerDay - 1) / kSecondsPerDay;
    return row(purchase.goods, true, days, purchase.day >= game.dayStart(), seconds);
  };

  auto running = bought(GoodsKind::Monthly);
  std::erase_if(running, [&](const Purchase* purchase) { return purchase->end <= game.now; });
  return row(row(rows(running, monthlyRow), rows(bought(GoodsKind::Package), plainRow),
                 rows(bought(GoodsKind::Bundle), plainRow), rows(bought(GoodsKind::Fund), fundRow)),
             rows(user.store.all<LevelOffer>(user.id), [&](const LevelOffer& offer) { return offerRow(game, offer); }));
}

}  // namespace

void addShopRules(RuleBook& rules) {
  rules.command(CommandId::ShopList, listPurchases);
  rules.command(CommandId::ShopMonthlyPurchase, buyMonthly);
  rules.command(CommandId::ShopPackagePurchase, std::bind_front(buyPackage, GoodsKind::Package));
  rules.command(CommandId::ShopAlwaysPurchase, std::bind_front(buyPackage, GoodsKind::Always));
  rules.command(CommandId::ShopFundPurchase, buyFund);
  rules.command(CommandId::ShopBundlePurchase, buyBundle);
  rules.command(CommandId::ShopMonthlyReward, [](User& user, const Args&) { return row(payMonthlyGoods(user)); });
  rules.command(CommandId::ShopFundReward, claimFundStep);
  rules.command(CommandId::ShopBundleReward, claimBundleBonus);
  rules.command(CommandId::ShopPurchaseFirstReward, claimFirstPurchase);
  rules.command(CommandId::ShopExposeUpdate, openOffer);

  // The client asks for the monthly gifts only when a day ends while it runs.
  rules.on<LoggedIn>([](Game&, LoggedIn& login) { payMonthlyGoods(login.user); });
  rules.on<BundleGranted>(unpack);
  rules.on<LoginQuery>([](Game& game, LoginQuery& login) {
    const auto& first = game.store.get<FirstPurchase>(login.user.id);
    login.firstPurchaseState = toInt(first.state);
    login.firstPurchaseValue = static_cast<int>(first.time);
  });
}

}  // namespace server
