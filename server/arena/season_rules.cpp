/*
 * Ranks users by their arena points and pays a reward for a week or a season that they fought in
 * and that has ended. markFought stores the running period's number in the standing, isRewardDue
 * finds it due once the clock has reached a later number, and claimReward sets it back to 0. The
 * login report and the claim share that test, so what login announces can also be claimed. No
 * timer closes a period here: it all follows from game.now and the two configured lengths.
 */
#include <algorithm>

#include "data/records/cards.h"
#include "data/table_set.h"
#include "server/arena/arena.h"
#include "server/arena/standing.h"
#include "server/guild/guild.h"
#include "server/rules.h"

// Weeks and seasons follow one another without a break, counted from 1970. Points carry over.
namespace server {
namespace {

enum class RankList { All = 1, Grade = 2, Server = 3 };

int lengthOf(Game& game, ArenaPeriod period) {
  return game.balance(period == ArenaPeriod::Week ? "arena.weekSeconds" : "arena.seasonSeconds").as<int>();
}

// Whole lengths since 1970: with a length of 100, second 250 lies in period 2. The length must not
// be 0. Changing it renumbers the periods, while the unpaid numbers already stored stay as they
// are.
int numberOf(Game& game, ArenaPeriod period) {
  return static_cast<int>(game.now / lengthOf(game, period));
}

// Gives a reference, so that the same choice of field serves to test, set and clear it.
int& unpaid(Standing& standing, ArenaPeriod period) {
  return period == ArenaPeriod::Week ? standing.unpaidWeek : standing.unpaidSeason;
}

// A number equal to the present one belongs to a period that still runs: 7 becomes due when the
// count reaches 8.
bool isRewardDue(Game& game, Standing& standing, ArenaPeriod period) {
  return unpaid(standing, period) != 0 && unpaid(standing, period) < numberOf(game, period);
}

/// Best first.
std::vector<Standing> ranking(Game& game, const Standing& viewer, bool sameGrade) {
  auto standings = game.store.copies<Standing>("1");
  if (sameGrade) std::erase_if(standings, [&](const Standing& other) { return other.grade() != viewer.grade(); });
  // Stable, so users with equal points keep the order in which the store gave them.
  std::ranges::stable_sort(standings, std::greater{}, &Standing::points);
  return standings;
}

Json::Value listRanking(User& user, const Args& args) {
  Game& game = user.game;
  // Server is accepted but ranks like All; just Grade narrows the list.
  const bool sameGrade = args.choice("type", RankList::All, RankList::Server) == RankList::Grade;
  const Standing& own = user.store.get<Standing>(user.id);
  const auto standings = ranking(game, own, sameGrade);
  // The length limit cuts the list alone. The user's own row is counted over the full ranking, so
  // its rank may lie beyond the last row shown.
  return row(rankingRow(game, own, sameGrade),
             rows(standings | std::views::take(game.balance("arena.listLength").as<int>()), [&](const Standing& other) {
               const Profile& who = game.user(other.user).profile;
               return row(who.id, who.level, who.leaderDataId, who.nickname, guildName(game, who.guild), other.points);
             }));
}

Json::Value describeSeason(User& user, const Args& /*args*/) {
  Game& game = user.game;
  const auto timer = [&](ArenaPeriod period) {
    const int length = lengthOf(game, period);
    // The remaining time is never 0: with a length of 100, second 250 leaves 50 and second 300
    // starts again at 100.
    return row(length, length - game.now % length);
  };
  const auto signs = game.tables.all<DataZodiac>();
  const int perWeek = game.balance("arena.zodiacsPerWeek").as<int>();
  Json::Value favoured = row();
  for (int place = 0; place < perWeek && !signs.empty(); ++place) {
    // Takes the next perWeek signs each week and wraps around: with 12 signs and 2 a week, week 5
    // gives indexes 10 and 11, and week 6 gives 0 and 1. The loop's test for an empty table also
    // keeps this from dividing by zero.
    favoured.append(row(signs[(numberOf(game, ArenaPeriod::Week) * perWeek + place) % signs.size()].id));
  }
  return row(row(timer(ArenaPeriod::Season), timer(ArenaPeriod::Week)), favoured);
}

Json::Value claimReward(User& user, const Args& args) {
  const auto period = args.choice("type", ArenaPeriod::Week, ArenaPeriod::Season);
  Standing& standing = user.store.get<Standing>(user.id);
  require(isRewardDue(user.game, standing, period), ResultCode::AlreadyReceivedReward);
  // Back to 0, so a second claim is refused and the next fight can note its own period.
  unpaid(standing, period) = 0;
  // The gems go by the grade at the time of the claim, as no grade is kept for the period that
  // ended. The list needs an entry for each of the grades 0 to 2.
  const Reply gems = user.game.balance(period == ArenaPeriod::Week ? "arena.weekGems" : "arena.seasonGems");
  return row(row(user.game.balance("arena.rewardMessage").as<int>(),
                 user.grant({eReward::Gem, 0, gems[standing.grade()].as<int>()})));
}

void enter(Game& game, const AccountCreated& created) {
  const Profile& who = created.user.profile;
  Standing& standing = game.store.get<Standing>(who.id);
  standing.points = game.balance("arena.firstPoints").as<int>();
  if (!who.rival) return;
  // At 5 points per level, a rival of level 10 starts 45 points above the first points, with 30
  // wins and 10 losses.
  standing.points += (who.level - 1) * game.balance("arena.rivalPointsPerLevel").as<int>();
  standing.wins = who.level * 3;
  standing.losses = who.level;
}

void fillLogin(Game& game, LoginQuery& login) {
  Standing& standing = game.store.get<Standing>(login.user.id);
  login.arenaPoints = standing.points;
  for (const auto period : {ArenaPeriod::Week, ArenaPeriod::Season}) {
    // Reports without clearing, so the reward shows up at each login until it is claimed.
    if (isRewardDue(game, standing, period)) login.arenaRankingRewards.append(row(period, standing.points, false));
  }
}

}  // namespace

Json::Value rankingRow(Game& game, const Standing& standing, bool sameGrade) {
  // Counts those with strictly more points, so equals share a rank: 300, 200, 200 and 100 points
  // give the ranks 1, 2, 2 and 4.
  const auto ahead = std::ranges::count_if(ranking(game, standing, sameGrade),
                                           [&](const Standing& other) { return other.points > standing.points; });
  return row(static_cast<int>(ahead) + 1, standing.points, standing.streak, standing.wins, standing.losses, 0, 0);
}

void markFought(Game& game, Standing& standing) {
  for (const auto period : {ArenaPeriod::Week, ArenaPeriod::Season}) {
    // An older number stays until it is claimed. Overwriting it with the present one would put off
    // a reward that is already due.
    if (unpaid(standing, period) == 0) unpaid(standing, period) = numberOf(game, period);
  }
}

void addArenaRules(RuleBook& rules) {
  addArenaMatchRules(rules);
  rules.command(CommandId::ArenaRanking, listRanking);
  rules.command(CommandId::ArenaInfo, describeSeason);
  rules.command(CommandId::ArenaReward, claimReward);
  rules.on<AccountCreated>(enter);
  rules.on<LoginQuery>(fillLogin);
}

}  // namespace server
