/*
 * Sells random cards, one or eleven at a time, for tickets or gems, and gives single ones free
 * after a wait. Each summon checks for room, then settles the payment, and only then draws. `draw`
 * picks the card by rarity weight and its grade from a balance table, and adds it to the user's
 * cards. The reply carries the totals as they stand afterwards.
 */
#include "data/table_set.h"
#include "server/frame/lottery.h"
#include "server/rules.h"
#include "server/summons/summons.h"

namespace server {
namespace {

using enum eCashType;

constexpr int kElevenCards = 11;
constexpr int kSecondsPerMinute = 60;

enum class Payment { Free = 0, Paid = 1 };

struct FreeSummon {
  UserId user = 0;
  CardKind kind{};
  Time readyAt = 0;

  SERVER_TABLE("free_summons", user, kind);
  SERVER_FIELDS(readyAt);
};

struct Summon {
  CardKind kind;
  eCashType ticket;
  /// The constant that holds its price in gems.
  std::string_view price;
};

constexpr Summon kCharacter{CardKind::Character, CharSummonTicket, "Summons_Char_Gem"};
constexpr Summon kEquipment{CardKind::Equipment, ItemSummonTicket, "Summons_Item_Gem"};
constexpr Summon kElevenCharacters{CardKind::Character, CharElevenSummonTicket, "Summons_Char_Eleven_Gem"};
constexpr Summon kElevenEquipment{CardKind::Equipment, ItemElevenSummonTicket, "Summons_Item_Eleven_Gem"};

// Gives a reference into the user's record, so that `summonOne` starts the next wait by assigning
// to it.
Time& freeTime(User& user, CardKind kind) {
  return user.store.get<FreeSummon>(user.id, kind).readyAt;
}

void pay(User& user, const Summon& summon) {
  // One ticket pays for the whole summon, even of eleven cards. Gems are touched only when no such
  // ticket is left.
  if (user.wallet.amount(summon.ticket) > 0) return user.wallet.pay(summon.ticket, 1);
  user.wallet.pay(Gem, user.game.constant(summon.price).as<int>());
}

/// Adds a card, and returns its entry for the reply.
Json::Value draw(User& user, CardKind kind, std::string_view grades) {
  Game& game = user.game;
  const Reply rarityWeights = game.balance("summons.weightByRarity");
  std::vector<DataId> pool;
  std::vector<int> weights;
  for (const DataItem& item : game.tables.all<DataItem>()) {
    if (item.kind != kind || !canBeOwned(item)) continue;
    pool.push_back(item.id);
    // The weight belongs to each item, not to the rarity as a whole: 20 items of weight 5 add 100
    // to the sum, 2 items of weight 30 add 60. `weights` must stay in step with `pool`, as the
    // drawn index is used on the latter.
    weights.push_back(rarityWeights[item.rarity].as<int>());
  }

  // `at` throws if no item qualified, since an empty pool has no valid index.
  const DataId dataId = pool.at(drawIndex(game, weights));
  const Card& card = user.cards.add(dataId, drawRow(game, game.balance(grades))[1].as<int>());
  if (kind == CardKind::Character) return row(card.id, card.dataId, card.grade, card.state, card.tier());
  return row(card.id, card.dataId, card.grade, card.affectRows());
}

Json::Value totalsAfter(User& user, const Summon& summon) {
  return joined(user.wallet.totals(Gem, summon.ticket), row(user.ability()));
}

Json::Value summonOne(const Summon& summon, User& user, const Args& args) {
  Game& game = user.game;
  // Comes before any payment, so that a full collection costs the user nothing.
  user.cards.requireRoom(summon.kind);
  Time& freeAt = freeTime(user, summon.kind);
  if (args.choice("type", Payment::Free, Payment::Paid) == Payment::Free) {
    require(freeAt <= game.now, ResultCode::IsNotYetAFreeGachaTime);
    // The constant is in minutes: 30 would mean 1800 seconds. The wait runs from now, so free
    // summons do not pile up while unused. A paid summon leaves it as it was.
    freeAt = game.now + game.constant("GachaFreeTime").as<Time>() * kSecondsPerMinute;
  } else {
    pay(user, summon);
  }

  // Drawn in its own statement, because C++ does not fix the order in which arguments are
  // evaluated, and the totals must be read after the card is added.
  const Json::Value card = draw(user, summon.kind, "summons.grades");
  return row(joined(totalsAfter(user, summon), row(game.secondsUntil(freeAt), card)));
}

Json::Value summonEleven(const Summon& summon, User& user, const Args& /*args*/) {
  user.cards.requireRoom(summon.kind, kElevenCards);
  pay(user, summon);

  Json::Value cards = row();
  for (int number = 1; number <= kElevenCards; ++number) {
    // Cards 1 to 10 use the usual grades, and the eleventh has a table of its own.
    cards.append(draw(user, summon.kind, number < kElevenCards ? "summons.grades" : "summons.eleventhGrades"));
  }
  return row(joined(totalsAfter(user, summon), row(cards)));
}

Json::Value listTickets(User& user, const Args& /*args*/) {
  constexpr std::array kTickets{ItemSummonTicket, CharSummonTicket, ItemElevenSummonTicket, CharElevenSummonTicket};
  return row(rows(kTickets, [&](eCashType ticket) {
    // Tickets are numbered by their distance from the first in the list, which is therefore 0.
    return row(toInt(ticket) - toInt(kTickets.front()), user.wallet.amount(ticket));
  }));
}

}  // namespace

void addSummonRules(RuleBook& rules) {
  // The bound constant becomes the handler's first argument, so one function serves both kinds of
  // card.
  rules.command(CommandId::ChrGacha, std::bind_front(summonOne, kCharacter));
  rules.command(CommandId::ItemGacha, std::bind_front(summonOne, kEquipment));
  rules.command(CommandId::ChrElevenGacha, std::bind_front(summonEleven, kElevenCharacters));
  rules.command(CommandId::ItemElevenGacha, std::bind_front(summonEleven, kElevenEquipment));
  rules.command(CommandId::GachaTicketList, listTickets);

  rules.on<LoginQuery>([](Game&, LoginQuery& login) {
    login.freeCharacterSummonAt = freeTime(login.user, CardKind::Character);
    login.freeItemSummonAt = freeTime(login.user, CardKind::Equipment);
  });
}

}  // namespace server
