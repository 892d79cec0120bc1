/*
 * Turns armies, gates and gangs into forces and decides a battle by one ratio, not by rounds.
 * Strength is summed by attribute, `clash` compares the two sides, `outcomeOf` reads the result
 * from the ratio, and `takeToll` writes losses, injuries and experience into the parties and the
 * marches behind them. A hunt goes the same way as far as the ratio, and no toll is taken here.
 */
#include "server/world/battle.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

#include "server/cards/decks.h"
#include "server/school/troop.h"
#include "server/world/fort.h"
#include "server/world/muster.h"

namespace server {
namespace {

constexpr double kCrushingRatio = 2;
constexpr std::array kHuntBonuses{WorldAffectType::RaidAtkPlus, WorldAffectType::RaidDefPlus,
                                  WorldAffectType::RaidHpPlus};

/// A side's power with its bonuses, by attribute.
using Strength = std::array<double, kAttributeCount>;

double total(const Strength& strength) {
  return std::accumulate(strength.begin(), strength.end(), 0.0);
}

double tuning(const Game& game, std::string_view key) {
  return game.balance("world.battle")[key].as<double>();
}

/// Attack, defence and health count a third each.
double boost(User* user, std::span<const WorldAffectType> bonuses) {
  if (!user) return 1;
  double percent = 0;
  for (const WorldAffectType bonus : bonuses) percent += user->bonus(bonus);
  // Bonuses of 30, 0 and 0 percent give 1 + 30 / 3 / 100 = 1.1.
  return 1 + percent / bonuses.size() / 100;
}

/// The same for the three bonuses of one attribute, which follow `rockAttack` in threes.
double attributeBoost(User* user, WorldAffectType rockAttack, Attribute attribute) {
  std::array<WorldAffectType, 3> bonuses{};
  // An attribute numbered 2 takes the bonuses 6, 7 and 8 places after `rockAttack`. This rests on
  // the order of the enum: another order would pick other bonuses without an error.
  for (int next = toInt(rockAttack) + toInt(attribute) * std::ssize(bonuses); WorldAffectType & bonus : bonuses) {
    bonus = toEnum<WorldAffectType>(next++);
  }
  return boost(user, bonuses);
}

Strength strengthOf(Game& game, std::span<const Party> force, std::span<const WorldAffectType> bonuses) {
  Strength strength{};
  for (const Party& party : force) {
    const double overall = boost(party.user, bonuses);
    const auto add = [&](Attribute attribute, int64_t power, WorldAffectType rockAttack) {
      // The two boosts multiply: a power of 1000 with 1.1 overall and 1.2 for the attribute adds
      // 1320.
      strength.at(toIndex(attribute)) += power * overall * attributeBoost(party.user, rockAttack, attribute);
    };
    for (const Card& card : party.cards) {
      add(attributeOf(game, card), card.power(game.tables), WorldAffectType::RockAtkPlus);
    }
    for (const Squad& squad : party.soldiers) {
      add(attributeOf(game, squad), powerOf(game, squad), WorldAffectType::SoldierRockAtkPerPlus);
    }
  }
  return strength;
}

/// The ratio of two strengths, tilted by their attributes and by luck.
double clash(Game& game, const Strength& ours, const Strength& theirs) {
  // Keeps the divisions below from a zero total. Their side is tested first, so ours wins even
  // when both are empty.
  if (total(theirs) <= 0) return std::numeric_limits<double>::infinity();
  if (total(ours) <= 0) return 0;
  double edge = 0;
  for (int attribute = 0; attribute < kAttributeCount; ++attribute) {
    const int beaten = (attribute + 1) % kAttributeCount;
    // Each attribute beats the next, and the last beats the first. Ours with 300 in attribute 0,
    // against 100 in 0 and 100 in 1, has an edge of 300 * 100 / (300 * 200) = 0.5 once divided by
    // the totals.
    edge += ours[attribute] * theirs[beaten] - theirs[attribute] * ours[beaten];
  }
  edge /= total(ours) * total(theirs);
  const double luck = (game.random.unitDouble() * 2 - 1) * tuning(game, "luck");
  return total(ours) / total(theirs) * (1 + edge * tuning(game, "attributeEdge") + luck);
}

/// `ratio` is this side's strength against the other's: the clearer a win, the less it costs.
void takeToll(Game& game, Force& force, Outcome outcome, double ratio) {
  // A winner's ratio is at least 1, so its toll stays within `winnersToll`. With 0.2 and a ratio
  // of 2 the toll is 0.1, and a squad of 55 loses 5, as the fraction is cut off. An infinite ratio
  // costs nothing.
  const double toll = isWin(outcome) ? tuning(game, "winnersToll") / ratio : tuning(game, "losersToll");
  for (Party& party : force) {
    for (Squad& squad : party.soldiers) squad.lost = static_cast<int>(squad.count * toll);
    // Gangs and gatekeepers stop here, without experience or injuries. The gate's losses are read
    // from its party afterwards.
    if (!party.march) continue;

    Army& army = party.march->army;
    army.exp += battleExp(game, outcome);
    for (const Card& card : party.cards) {
      if (!game.chance(toll * 100)) continue;
      party.injured.push_back(card.id);
      army.injured.push_back(card.id);
    }
    for (const Squad& squad : party.soldiers) {
      // Adds to what the march lost in earlier battles. The squad is there to be found because
      // `forceOf` made the party from this army.
      std::ranges::find(army.soldiers, squad.soldier, &Squad::soldier)->lost += squad.lost;
    }
  }
}

Party gang(Game& game, int size, int grade) {
  const auto members = game.balance("world.gangs.members").list<DataId>();
  Party party;
  for (int place = 0; place < std::min(size, kMaxMusterCards); ++place) {
    party.cards.push_back(
        {.id = static_cast<CardId>(place + 1), .dataId = members[place % members.size()], .grade = grade});
  }
  return party;
}

/// A monster's or a boss's level picks its row of the grade table.
Card asCard(const Site& enemy) {
  return {.dataId = enemy.dataId, .grade = enemy.level};
}

}  // namespace

Force forceOf(Game& game, const std::vector<March*>& marches) {
  Force force;
  for (March* march : marches) {
    Party& party = force.emplace_back(Party{&game.user(march->owner), march});
    for (const CardId id : march->army.cards) {
      if (std::ranges::count(march->army.injured, id) == 0) party.cards.push_back(party.user->cards.character(id));
    }
    // The fit become the whole count and `lost` starts at 0, so the party's losses are those of
    // this battle.
    for (const Squad& squad : march->army.soldiers) party.soldiers.push_back({squad.soldier, squad.fit()});
  }
  return force;
}

Party gatekeepersOf(User& user) {
  Party party{&user};
  if (user.profile.rival) {
    // Nobody posts a rival's gate: the best who are at home turn out, with half of the soldiers.
    for (const Card* card : user.cards.strongest(Army::kMaxCards)) party.cards.push_back(*card);
    for (const Troop* troop : user.store.all<Troop>(user.id)) {
      // Of 7 at home 3 turn out. A single soldier would halve to an empty squad.
      if (troop->atHome() > 1) party.soldiers.push_back({troop->soldier, troop->atHome() / 2});
    }
    return party;
  }
  for (const Card* card : deckCards(user, DeckKind::WorldDefence)) {
    if (card->state == CardState::Ready) party.cards.push_back(*card);
  }
  for (const auto& [soldier, count] : deckOf(user, DeckKind::WorldDefence).soldiers) {
    party.soldiers.push_back({soldier, count});
  }
  return party;
}

Party gangOf(Game& game, const Site& backStreet) {
  // At 3 per level, a level of 2 gives (2 + 1) * 3 = 9, which `gang` then caps.
  return gang(game, (backStreet.level + 1) * game.balance("world.gangs.sizePerLevel").as<int>(), backStreet.level);
}

Force defendersOf(Game& game, const DataOccupation& fort) {
  // If nobody stands in a held fort, its side has no strength and `clash` gives the attackers the
  // win.
  if (game.store.find<Occupation>(fort.id)) return forceOf(game, standingIn(game, fort.id));
  return {gang(game, kMaxMusterCards, fort.occupationValue2 + 1)};
}

int64_t powerOf(const Game& game, const Party& party) {
  int64_t power = 0;
  for (const Card& card : party.cards) power += card.power(game.tables);
  // Leaves `lost` out, so the sum is the same after a fight as before it.
  for (const Squad& squad : party.soldiers) power += powerOf(game, Squad{squad.soldier, squad.count});
  return power;
}

int64_t powerOf(const Game& game, const Site& enemy) {
  return asCard(enemy).power(game.tables);
}

Outcome fight(Game& game, Force& attackers, Force& defenders) {
  const double ratio =
      clash(game, strengthOf(game, attackers, kBattleBonuses), strengthOf(game, defenders, kBattleBonuses));
  const Outcome outcome = outcomeOf(ratio);
  takeToll(game, attackers, outcome, ratio);
  // The defenders get the ratio turned round: 0.5 for the attackers is 2 for them. At 0 or below
  // there is no useful inverse, and infinity makes their toll 0.
  takeToll(game, defenders, reversed(outcome), ratio > 0 ? 1 / ratio : std::numeric_limits<double>::infinity());
  return outcome;
}

int battleExp(const Game& game, Outcome outcome) {
  return static_cast<int>(tuning(game, isWin(outcome) ? "winnersExp" : "losersExp"));
}

double measureUp(Game& game, const Party& hunters, const Site& enemy) {
  Strength theirs{};
  // The enemy's whole strength lies in one attribute, so hunters of the attribute that beats it
  // gain the full edge.
  theirs.at(toIndex(attributeOf(game, asCard(enemy)))) =
      powerOf(game, enemy) * tuning(game, enemy.kind == SiteKind::Boss ? "bossToughness" : "monsterToughness");
  return clash(game, strengthOf(game, {&hunters, 1}, kHuntBonuses), theirs);
}

Outcome outcomeOf(double strengthRatio) {
  // From 2 up a win is crushing, and from 0.5 down a defeat is heavy. The limits mirror each
  // other, so `reversed` agrees with the inverted ratio.
  if (strengthRatio >= 1) return strengthRatio >= kCrushingRatio ? Outcome::CrushingVictory : Outcome::Victory;
  return strengthRatio * kCrushingRatio > 1 ? Outcome::Defeat : Outcome::HeavyDefeat;
}

}  // namespace server
