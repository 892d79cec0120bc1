/*
 * Sends armies against other schools and settles the battle when they arrive. `attack` turns a
 * command into a march, or into a siege if a fort stands on the tile. `stormSchool` later takes
 * that march, gathers both forces, lets `fight` decide and moves the loot. One `Battle` then
 * carries the result to the attackers, the defenders and the world, in that order. The target can
 * change on the way, so its address, shield and alliance are looked at on arrival too.
 */
#include <algorithm>

#include "server/cards/decks.h"
#include "server/school/school.h"
#include "server/school/troop.h"
#include "server/world/fort.h"
#include "server/world/march_rows.h"
#include "server/world/marching.h"
#include "server/world/muster.h"
#include "server/world/reports.h"
#include "server/world/world_rules.h"

// Attacks on a user's school, by one army or by a rally.
namespace server {
namespace {

/// The school has cheered or smoked for long enough.
struct SchoolCalms {
  static constexpr auto kEventName = "school calms";
  UserId user = 0;
  SERVER_FIELDS(user);
};

// `schoolToAttack` runs as an argument, before `newMarch` does, so the new march is not counted as
// an attack already under way.
Json::Value attack(User& user, const Args& args) {
  require(args.integer("type") == toInt(eWorld_Move::Attack), ResultCode::NotAvailableMoveType);
  const Tile tile = Tile::destination(args);
  Army army = enlist(user, args, "chrs");
  if (const DataOccupation* fort = findFort(user.game, tile)) {
    return row(startRow(user.game, openSiege(user, *fort, std::move(army), 0)));
  }
  March& march = newMarch(user, Errand::Attack, std::move(army), schoolToAttack(user, tile));
  provoke(user);
  setOut(user.game, march);
  return row(startRow(user.game, march));
}

/// Each army takes an equal share, or what it can carry.
Goods plunder(User& victim, const Force& attackers) {
  // Read once, before the first payment. Read again for each army, it would leave the later ones a
  // smaller sum to share.
  const Goods open = plunderable(victim);
  Goods taken{};
  for (const Party& party : attackers) {
    const Goods capacity = capacityOf(*party.user, party.march->army);
    for (size_t index = 0; index < taken.size(); ++index) {
      // With 1000 gold open and three armies, each may take 333. One that can carry 200 takes 200,
      // and the 133 it leaves stay with the victim, as does the 1 left over by the division.
      const int64_t share = std::min<int64_t>(open[index] / std::ssize(attackers), capacity[index]);
      victim.wallet.pay(kGoodsTypes[index], share);
      party.march->load[index] = share;
      taken[index] += share;
    }
  }
  return taken;
}

/// Takes the lost soldiers from the gate and the school. Returns [soldier, no longer away, lost] for the client.
Json::Value recordGateLosses(const Party& gate) {
  User& user = *gate.user;
  // A rival's troops and gate are left as they were, and the client gets an empty row.
  if (user.profile.rival) return row();
  std::vector<std::pair<DataId, int>> left;
  for (const Squad& squad : gate.soldiers) {
    // Must run once for each gate, as a second call would subtract the losses again. Of 50 posted
    // with 8 lost, 8 leave the school and 42 stay posted.
    user.store.get<Troop>(user.id, squad.soldier).held -= squad.lost;
    left.emplace_back(squad.soldier, squad.fit());
  }
  setDefenceSoldiers(user, std::move(left));
  return rows(gate.soldiers, [](const Squad& squad) { return row(squad.soldier, squad.lost, squad.lost); });
}

void sendAttackersHome(Game& game, const Battle& battle, const March& leader, const Json::Value& place) {
  const bool won = isWin(battle.outcome);
  for (const Party& party : battle.attackers) {
    const PushType type = leader.errand == Errand::Attack ? PushType::Attack
                          : party.march == &leader        ? PushType::GuildGatheringAttack
                                                          : PushType::GuildGatheringAttackSupporter;
    headHome(game, *party.march, won ? Leg::Won : Leg::Lost);
    party.user->addQuestProgress(won ? QuestType::WorldBattleWin : QuestType::WorldBattleLose);
    game.push(party.user->id, type, place, reportBattle(*party.user, Role::Attacked, battle, leader),
              legRow(game, *party.march));
  }
}

void tellDefenders(Game& game, const Battle& battle, const March& leader, const Json::Value& place) {
  for (const Party& party : battle.defenders) {
    const UserId defender = party.user->id;
    const Json::Value report = reportBattle(*party.user, Role::Defended, battle, leader);
    // Reinforcements have a march, the gate has none. The outcome is the attackers', so their win
    // sends these home as losers.
    if (party.march) {
      headHome(game, *party.march, isWin(battle.outcome) ? Leg::Lost : Leg::Won);
      game.push(defender, PushType::GuildGatheringDefenceSupporter, place, report, legRow(game, *party.march));
    } else if (leader.errand == Errand::Attack) {
      game.push(defender, PushType::Defence, place, joined(report, row(row(), recordGateLosses(party))), battle.loot);
    } else {
      game.push(defender, PushType::GuildGatheringDefence, place, report, battle.loot);
      // That push has no place for the losses; a homecoming of no march has.
      game.push(defender, PushType::WorldCharReturnGathering, row(), row(), row(), recordGateLosses(party), 0);
    }
    // Soldiers lost at the gate take their share of the school's power with them, and neither push above says so:
    // a homecoming of no march carries the power that is left.
    if (!party.march && !party.user->profile.rival)
      game.push(defender, PushType::SchoolReturnComplete, row(party.user->ability()), row(), row(), 0);
  }
}

}  // namespace

const Site& schoolToAttack(User& user, Tile tile) {
  const Site& school = siteAt(user.game, tile, SiteKind::School);
  User& victim = user.game.user(school.user);
  requireFoe(user, victim);
  require(!isShielded(victim), ResultCode::DestUserIsInShield);
  // Counts attacks and rallies that are not yet past the outbound leg. One on its way back does
  // not hinder the next.
  require(user.store.count<March>("owner = ? AND opponent = ? AND errand IN (?, ?) AND leg <= ?", user.id, victim.id,
                                  Errand::Attack, Errand::Rally, Leg::Outbound) == 0,
          ResultCode::AlreadyAttackSameDefenser);
  return school;
}

// With 1000 in the wallet, 300 of it safe, and 20 percent, this gives 700 * 20 / 100 = 140. A
// wallet below its safe amount yields 0, not a negative sum.
Goods plunderable(User& user) {
  const Cost safe = safeAmounts(user);
  const int percent = user.game.balance("world.plunderPercent").as<int>();
  Goods goods{safe.gold, safe.red, safe.blue, safe.yellow};
  for (size_t index = 0; index < goods.size(); ++index) {
    goods[index] = std::max<int64_t>(user.wallet.amount(kGoodsTypes[index]) - goods[index], 0) * percent / 100;
  }
  return goods;
}

void stormSchool(Game& game, March& march) {
  User& attacker = game.user(march.owner);
  User& victim = game.user(march.opponent);
  // The victim may have moved, raised a shield or become an ally since the march set out. Then
  // nobody fights.
  if (homeOf(victim) != march.target || isShielded(victim) || areAllies(attacker, victim)) {
    releaseReinforcements(game, march);
    return turnBack(game, march);
  }

  auto reinforcements = reinforcementsAgainst(game, march);
  // Help that is still on the road does not fight.
  std::erase_if(reinforcements, [](const March* help) { return help->isMoving(); });
  Battle battle{forceOf(game, columnOf(game, march)), forceOf(game, reinforcements)};
  // Put in front, since the first party leads its side.
  battle.defenders.insert(battle.defenders.begin(), gatekeepersOf(victim));
  battle.outcome = fight(game, battle.attackers, battle.defenders);
  // Stands before the way home because it fills the load of each march.
  if (isWin(battle.outcome)) battle.loot = plunder(victim, battle.attackers);

  const Json::Value place = row(victim.profile.nickname, march.target.x, march.target.y);
  sendAttackersHome(game, battle, march, place);
  tellDefenders(game, battle, march, place);
  releaseReinforcements(game, march);
  announceSchool(victim, SchoolChange::Fought, /* held */ !isWin(battle.outcome));
  game.schedule(game.now + game.balance("world.calmSeconds").as<int>(), SchoolCalms{victim.id});
}

void addAttackRules(RuleBook& rules) {
  rules.command(CommandId::WorldStartMove, attack);
  rules.whenDue<SchoolCalms>(
      [](Game& game, const SchoolCalms& event) { announceSchool(game.user(event.user), SchoolChange::Calmed); });
}

}  // namespace server
