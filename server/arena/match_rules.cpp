/*
 * Runs arena matches, from saving a deck to scoring the result. A match takes a ticket and stores
 * the chosen opponent, the start gives it a session number and returns both sides, and the end
 * scores the outcome that the client reports. One Match record per user carries this state between
 * the commands, and matchOf finds and checks it for the last two. The Standing supplies the points
 * for choosing opponents and takes the new score.
 */
#include <algorithm>

#include "data/table_set.h"
#include "server/arena/standing.h"
#include "server/cards/decks.h"
#include "server/guild/guild.h"
#include "server/rules.h"

namespace server {
namespace {

// The client sends these numbers as its result, so they must not be renumbered on this side alone.
enum class Outcome { Loss = 0, Win = 1, Draw = 2 };

constexpr size_t kMaxDeckSlots = 15;

/// The user's latest match: paid for, then started, then over.
struct Match {
  UserId user = 0;
  UserId opponent = 0;
  // 0 until the match is started.
  int session = 0;
  bool over = false;

  SERVER_TABLE("arena_matches", user);
  SERVER_FIELDS(opponent, session, over);
};

/// The cards in the open slots. A rival has saved no deck, and defends with the strongest characters.
std::vector<Card*> teamOf(User& user) {
  const int slots = user.store.get<Standing>(user.id).openSlots();
  std::vector<Card*> team;
  for (const CardId id : deckOf(user, DeckKind::Arena).slots | std::views::take(slots)) {
    // A slot whose card is not found among the user's characters is skipped, so the team can be
    // smaller than the number of open slots.
    if (Card* card = user.cards.find(id, CardKind::Character)) team.push_back(card);
  }
  // A player without a team gets an empty one, which match() refuses and findOpponent() passes
  // over.
  return team.empty() && user.profile.rival ? user.cards.strongest(slots) : team;
}

Json::Value fighterRow(Game& game, const Card& card) {
  const auto* item = game.tables.probe<DataItem>(card.dataId);
  return row(card.id, card.dataId, card.grade, card.level, card.reinforce, item ? toInt(item->attribute) : 0);
}

/// [cards, equipment, world bonuses, buffs]
Json::Value sideRows(User& user) {
  const auto team = teamOf(user);
  Json::Value equipment = row();
  for (const Card* card : team) {
    for (const Card* piece : user.cards.wornBy(*card)) {
      const auto extras = rows(piece->affects, [](const auto& extra) { return row(extra.first, 0, extra.second); });
      // The wearer's id comes first, since the pieces of the whole team share one list.
      equipment.append(row(card->id, piece->dataId, piece->grade, piece->level, piece->reinforce, extras));
    }
  }
  Json::Value bonuses = row();
  using enum WorldAffectType;
  for (const auto type : {PvpDamagePerPlus, PvpDefencePerPlus, PvpHpPerPlus}) {
    // The cast drops the fraction, so 12.7 is sent as 12.
    bonuses.append(row(type, static_cast<int>(user.bonus(type))));
  }
  return row(rows(team, [&](const Card& card) { return fighterRow(user.game, card); }), equipment, bonuses, row());
}

Json::Value saveArenaDeck(User& user, const Args& args) {
  const auto slots = args.ids("deck");
  require(slots.size() <= kMaxDeckSlots, ResultCode::InvalidParameter);
  saveDeck(user, DeckKind::Arena, slots);
  return row(slots);
}

/// One of the few whose points are nearest.
UserId findOpponent(User& user) {
  const int points = user.store.get<Standing>(user.id).points;
  auto others = user.store.copies<Standing>("user != ?", user.id);
  // Sorts by distance in either direction: for a user with 100 points, 90 and 110 are equally near
  // and keep the order in which the store gave them.
  std::ranges::stable_sort(others, {}, [points](const Standing& other) { return std::abs(other.points - points); });
  std::vector<UserId> nearest;
  for (const Standing& other : others) {
    // Teams are worked out from the nearest user outwards, and only until enough opponents are
    // found.
    if (!teamOf(user.game.user(other.user)).empty()) nearest.push_back(other.user);
    if (std::ssize(nearest) == user.game.balance("arena.matchChoices").as<int>()) break;
  }
  require(!nearest.empty(), ResultCode::NotFound);
  // Both bounds are included, hence the 1 taken off. The check above ensures that there is an
  // index to draw.
  return nearest[user.game.random.integer(0, static_cast<int>(nearest.size()) - 1)];
}

Json::Value match(User& user, const Args& /*args*/) {
  using enum eCashType;
  // Comes before the payment, so a user without a team is told so whether or not a ticket is left.
  require(!teamOf(user).empty(), ResultCode::NeedToSetTheArenaDeck);
  user.wallet.pay(ArenaTicket, 1);
  const UserId opponent = findOpponent(user);
  // Overwrites the previous match and puts session and over back to their defaults, so an
  // unfinished battle can no longer be ended.
  user.store.get<Match>(user.id) = {.user = user.id, .opponent = opponent};
  return row(joined(user.wallet.totals(Gem, ArenaTicket), row(user.wallet.secondsToRefill(ArenaTicket))),
             row(opponent));
}

Match& matchOf(User& user, const Args& args) {
  Match& match = require(user.store.find<Match>(user.id), ResultCode::GameSessionNotMatch);
  // The client names its opponent again, so a request that belongs to an earlier match against
  // someone else is refused.
  require(match.opponent == args.id("def_uid"), ResultCode::GameSessionNotMatch);
  return match;
}

Json::Value start(User& user, const Args& args) {
  Match& match = matchOf(user, args);
  require(!match.over, ResultCode::GameSessionNotMatch);
  // Only the first start draws a number and counts for the quest. A repeated one keeps the session
  // and returns the rows again.
  if (match.session == 0) {
    match.session = user.store.nextId<Match>();
    user.addQuestProgress(QuestType::ArenaBattle);
  }
  User& opponent = user.game.user(match.opponent);
  const Profile& who = opponent.profile;
  const auto header = row(who.nickname, who.leaderDataId, guildName(user.game, who.guild), who.level);
  return row(joined(row(match.session, user.store.get<Standing>(user.id).points), sideRows(user)),
             joined(row(header), sideRows(opponent)));
}

// A draw leaves points, counts and streak as they are, but is still marked as fought.
void score(User& user, Standing& standing, Outcome outcome) {
  const auto points = [&](const char* key) { return user.game.balance(key).as<int>(); };
  if (outcome == Outcome::Win) {
    // The streak is read before it grows, so a first win earns no bonus. With 20 points for a win
    // and a maximum bonus of at least 2, the third win in a row gives 22.
    standing.points += points("arena.winPoints") + std::min(standing.streak, points("arena.maxStreakBonus"));
    ++standing.wins;
    ++standing.streak;
    user.addQuestProgress(QuestType::ArenaBattleWin);
  } else if (outcome == Outcome::Loss) {
    // Points stop at 0: a loss of 10 takes a user with 5 points to 0.
    standing.points = std::max(0, standing.points - points("arena.lossPoints"));
    ++standing.losses;
    standing.streak = 0;
  }
  markFought(user.game, standing);
}

/// The client judges its own battle. Asked again, this only repeats the standing.
Json::Value end(User& user, const Args& args) {
  Match& match = matchOf(user, args);
  // The test for 0 keeps a request with session 0 from ending a match that was never started.
  require(match.session != 0 && match.session == args.integer("arenasession"), ResultCode::GameSessionNotMatch);
  Standing& standing = user.store.get<Standing>(user.id);
  // The exchange marks the match as over and returns the former value, so only the first report
  // reaches score().
  if (!std::exchange(match.over, true)) score(user, standing, args.choice("result", Outcome::Loss, Outcome::Draw));
  return row(rankingRow(user.game, standing));
}

Json::Value describeOpponent(User& user, const Args& args) {
  User& opponent = user.game.user(args.id("opp_uid"));
  const Standing& standing = user.store.get<Standing>(opponent.id);
  return row(row(standing.points, standing.wins, standing.losses,
                 rows(teamOf(opponent), [&](const Card& card) { return fighterRow(user.game, card); })));
}

}  // namespace

void addArenaMatchRules(RuleBook& rules) {
  rules.command(CommandId::ChrCardArenaDeck, saveArenaDeck);
  rules.command(CommandId::ArenaMatching, match);
  rules.command(CommandId::ArenaStart, start);
  rules.command(CommandId::ArenaEnd, end);
  rules.command(CommandId::ArenaRankingDetail, describeOpponent);
}

}  // namespace server
