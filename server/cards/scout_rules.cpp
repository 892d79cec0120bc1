/*
 * Offers a user a short list of characters and settles each attempt to win one. A refresh takes
 * its price first, then replaces the stored list and moves the points on. A scout picks an entry
 * by its number, pays gems or tries its luck, and hands a won character to `deliver`. Both change
 * the user's one `Scouting` record, which login reads. The tries left and the won mark sit in the
 * entries, so a refresh discards them.
 */
#include <algorithm>
#include <array>

#include "server/cards/card_rules.h"
#include "server/frame/lottery.h"

namespace server {
namespace {

// The scouting popup shows these numbers.
constexpr int kCandidateCount = 2;
constexpr int kFreeScouts = 3;
constexpr int kRefreshGems = 10;
constexpr int kFullPoints = 10'000;
// Indexed by rarity, 0 to 3. The length also sets the rarity that full points bring.
constexpr std::array kRarityFactors{1.0F, 1.1F, 1.3F, 1.5F};
// Indexed by grade minus 1, for grades 1 to 6. A longer list of grade weights could draw a grade
// without a price, for which `at` throws.
constexpr std::array kGradeGems{100.0F, 200.0F, 400.0F, 700.0F, 1000.0F, 1500.0F};

enum class ScoutType { Free = 0, WithGems = 1 };

struct Candidate {
  DataId dataId = 0;
  int grade = 1;
  int freeScoutsLeft = kFreeScouts;
  bool scouted = false;

  SERVER_FIELDS(dataId, grade, freeScoutsLeft, scouted);
};

struct Scouting {
  UserId user = 0;
  /// Each refresh adds some. Once they are full, the next brings a character of the highest rarity.
  int points = 0;
  /// The first scout always succeeds, since the guide waits for that.
  bool hasScouted = false;
  std::vector<Candidate> candidates;

  SERVER_TABLE("scouting", user);
  SERVER_FIELDS(points, hasScouted, candidates);
};

Json::Value candidateRows(const Scouting& scouting) {
  return rows(scouting.candidates, [](const Candidate& candidate) {
    return row(candidate.dataId, candidate.grade, candidate.freeScoutsLeft, candidate.scouted);
  });
}

/// An index into a list of weights in the balance file.
int drawFrom(Game& game, std::string_view weightsPath) {
  return static_cast<int>(drawIndex(game, game.balance(weightsPath).list<int>()));
}

Candidate drawCandidate(Game& game, int rarity) {
  std::vector<DataId> pool;
  for (const DataItem& item : game.tables.all<DataItem>()) {
    if (item.kind == CardKind::Character && canBeOwned(item) && item.rarity == rarity) pool.push_back(item.id);
  }
  require(!pool.empty(), ResultCode::NotFoundCard);
  return {.dataId = pool[game.random.integer(0, static_cast<int>(pool.size()) - 1)],
          .grade = 1 + drawFrom(game, "cards.scouting.gradeWeights")};
}

Json::Value recommend(User& user, const Args& /*args*/) {
  Game& game = user.game;
  if (user.wallet.amount(kScoutTicket) > 0) {
    user.wallet.pay(kScoutTicket, 1);
  } else {
    user.wallet.pay(eCashType::Gem, kRefreshGems);
  }

  Scouting& scouting = user.store.get<Scouting>(user.id);
  scouting.candidates.clear();
  if (scouting.points >= kFullPoints) {
    scouting.points = 0;
    scouting.candidates.push_back(drawCandidate(game, kRarityFactors.size() - 1));
  }
  // Draws one more after a guaranteed character, otherwise both. Nothing here keeps the two from
  // being the same.
  while (std::ssize(scouting.candidates) < kCandidateCount) {
    scouting.candidates.push_back(drawCandidate(game, drawFrom(game, "cards.scouting.rarityWeights")));
  }
  // Added after the draw, so points that fill up now count on the next refresh. For example, 9,900
  // and 200 more are kept as 10,000.
  scouting.points = std::min(scouting.points + game.balance("cards.scouting.pointsPerRefresh").as<int>(), kFullPoints);
  return row(row(user.wallet.amount(eCashType::Gem), user.wallet.amount(kScoutTicket),
                 user.wallet.secondsToRefill(kScoutTicket), scouting.points, candidateRows(scouting)));
}

void deliver(User& user, const Candidate& candidate) {
  // Listeners come first: once the scout is marked as delivered, no card is added here.
  if (user.game.notify(CardScouted{user, candidate.dataId, candidate.grade}).delivered) return;
  user.cards.add(candidate.dataId, candidate.grade);
}

/// Gems always win the candidate over.
Json::Value scout(User& user, const Args& args) {
  Game& game = user.game;
  Scouting& scouting = user.store.get<Scouting>(user.id);
  const int number = args.count("number", static_cast<int>(scouting.candidates.size()));
  Candidate& candidate = scouting.candidates[number - 1];
  require(!candidate.scouted, ResultCode::AlreadyComplete);
  const int rarity = require(game.tables.probe<DataItem>(candidate.dataId), ResultCode::NotFoundCard).rarity;

  if (args.choice("type", ScoutType::Free, ScoutType::WithGems) == ScoutType::WithGems) {
    // Rarity 3 at grade 2 costs 1.5 times 200, which is 300 gems.
    const float price = kRarityFactors.at(rarity) * kGradeGems.at(candidate.grade - 1);
    user.wallet.pay(eCashType::Gem, static_cast<int64_t>(price));
    candidate.scouted = true;
  } else {
    // The try is used up before the outcome is known, so a miss costs one too.
    require(candidate.freeScoutsLeft-- > 0, ResultCode::NotEnoughCondition);
    // The grade divides the listed chance: 0.6 becomes 0.2 at grade 3.
    const double chance = game.balance("cards.scouting.freeChanceByRarity")[rarity].as<double>() / candidate.grade;
    candidate.scouted = !scouting.hasScouted || game.chance(chance);
  }
  // A paid scout sets this too, and so uses up the sure success of a first free one.
  scouting.hasScouted = true;
  if (candidate.scouted) deliver(user, candidate);
  return row(
      row(user.wallet.amount(eCashType::Gem), user.ability(), candidate.freeScoutsLeft, candidate.scouted, number));
}

void describeScouting(Game& game, LoginQuery& login) {
  const Scouting& scouting = game.store.get<Scouting>(login.user.id);
  login.scoutPoints = scouting.points;
  login.scoutCandidates = candidateRows(scouting);
}

}  // namespace

void addScoutRules(RuleBook& rules) {
  rules.command(CommandId::ChrCardRecommend, recommend);
  rules.command(CommandId::ChrCardScout, scout);
  rules.on<LoginQuery>(describeScouting);
}

}  // namespace server
