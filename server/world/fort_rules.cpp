/*
 * Runs the life of a fort's occupation. stormFort fights the defenders and, on a victory, ends the
 * old hold through vacate and starts a new one through occupy, which turns the attackers' marches
 * into garrison marches and schedules the end. After that supportGarrison and joinGarrison add
 * armies, leaveFort takes them out, and endOccupation pays the tax and gives the fort up. The
 * store keeps one Occupation per fort, so the old record has to go before the next is added.
 */
#include <algorithm>

#include "server/guild/guild.h"
#include "server/mail/mail.h"
#include "server/world/fort.h"
#include "server/world/march_rows.h"
#include "server/world/marching.h"
#include "server/world/muster.h"
#include "server/world/reports.h"
#include "server/world/world_rules.h"

// Forts: a siege takes one, its armies stay as the garrison, and the guild has its bonus until they leave.
namespace server {
namespace {

struct OccupationEnds {
  static constexpr auto kEventName = "occupation ends";
  DataId fort = 0;
  SERVER_FIELDS(fort);
};

/// Has the guild's clients load their forts and marches again.
void refreshForts(Game& game, const Occupation& occupation, PushType why) {
  game.pushGuild(occupation.guild, why, row(occupation.fort));
}

void tellGuild(Game& game, const Occupation& occupation, PushType type, ReportKind kind) {
  const DataId fort = occupation.fort;
  const Json::Value body = kind == ReportKind::SchoolGiveUp ? row(0, fort) : row(0, 0, 0, fort);
  for (const Profile* member : guildMembers(game, occupation.guild)) {
    Json::Value report = storeReport(game.user(member->id), kind, body);
    if (kind != ReportKind::SchoolGiveUp) report[3][3] = std::to_string(fort);  // A push has it as a text.
    game.push(member->id, type, row(fort), report);
  }
}

void relieve(Game& game, March& march) {
  // An army still on the road is recalled, while one that stands in the fort goes home as Won.
  if (march.isMoving()) return recall(game, march);
  headHome(game, march, Leg::Won);
}

/// Ends a guild's hold, and sends home whoever is still there or on the way.
void vacate(Game& game, const Occupation& occupation, PushType type, ReportKind kind) {
  for (March* march : garrisonOf(game, occupation.fort)) relieve(game, *march);
  // The timer's event names only the fort. Left running, it would end the hold of whichever guild
  // takes the fort next.
  game.cancel(occupation.timer);
  game.store.erase(occupation);
  tellGuild(game, occupation, type, kind);
  announceFort(game, fortData(game, occupation.fort));
}

void giveUp(Game& game, const Occupation& occupation) {
  vacate(game, occupation, PushType::SchoolOccupyGiveUp, ReportKind::SchoolGiveUp);
}

void occupy(Game& game, const DataOccupation& fort, const Force& victors) {
  const User& leader = *victors.front().user;
  const int seconds = game.balance("world.occupationSeconds").as<int>();
  const Time end = game.now + seconds;
  const auto id = static_cast<DataId>(fort.id);
  game.store.add(Occupation{id, leader.profile.guild, leader.id, seconds, end, game.schedule(end, OccupationEnds{id})});
  for (const Party& party : victors) {
    // An attacker who is not the leader's ally gets no place in the garrison and goes home as a
    // winner.
    if (!areAllies(leader, *party.user)) {
      headHome(game, *party.march, Leg::Won);
      continue;
    }
    // Siege has no move for Staying in the errand table, and garrisonOf looks for Garrison, so the
    // errand changes before the army stays.
    party.march->errand = Errand::Garrison;
    party.march->muster = 0;
    stay(game, *party.march, Leg::Staying, seconds);
  }
  announceFort(game, fort);
}

void tellGarrison(Game& game, const Battle& battle, const March& attack, const Occupation& occupation) {
  for (const Party& party : battle.defenders) {
    const bool driven = isWin(battle.outcome);
    // The beaten head home before the push, so that legRow shows the way back. A later vacate no
    // longer finds them in garrisonOf, and relieves only those that did not fight.
    if (driven) headHome(game, *party.march, Leg::Lost);
    const PushType type = party.user->id == occupation.leader ? PushType::SchoolGuildGatheringDefence
                                                              : PushType::SchoolGuildGatheringDefenceSupporter;
    game.push(party.user->id, type, row(occupation.fort), reportBattle(*party.user, Role::Defended, battle, attack),
              driven ? legRow(game, *party.march) : row());
  }
}

/// Those who held out to the end are paid the fort's tax.
void endOccupation(Game& game, const OccupationEnds& event) {
  const int tax = fortData(game, event.fort).occupationValue2 * game.balance("world.fortTaxPerStrength").as<int>();
  // The gifts come before giveUp, which sends the armies home and empties standingIn.
  for (const March* march : standingIn(game, event.fort)) {
    // Paid per army, in proportion to its cards and rounded down: with a tax of 1000, an army of
    // half kMaxCards gets 500. A user with two armies gets two gifts.
    const int share = tax * std::ssize(march->army.cards) / Army::kMaxCards;
    sendGift(game.user(march->owner), {GiftKind::Event, {{eReward::Gold, 0, share}}});
  }
  giveUp(game, require(game.store.find<Occupation>(event.fort), ResultCode::NotFoundSchool));
}

Occupation& heldBy(User& user, DataId fort) {
  Occupation* occupation = user.store.find<Occupation>(fort);
  // No hold has the guild 0, since stormFort turns such marches back, so a user without a guild is
  // refused too.
  require(occupation && occupation->guild == user.profile.guild, ResultCode::SchoolIsNotOccupiedGuild);
  return *occupation;
}

Json::Value supportGarrison(User& user, const Args& args) {
  Game& game = user.game;
  const DataOccupation& fort = require(findFort(game, Tile::destination(args)), ResultCode::NotFoundSchool);
  const Occupation& occupation = heldBy(user, fort.id);
  March& march = newMarch(user, Errand::Garrison, enlist(user, args, "deck"), centreOf(fort));
  march.subject = fort.id;
  march.targetName = fort.occupationName;
  provoke(user);
  setOut(game, march);
  require(march.end < occupation.end, ResultCode::AlreadyOverSchoolOccupy);

  // The new march is already under way and counts here, so the limits are tested with its cards
  // included. The first covers the whole fort; then the list is cut to this user's armies for the
  // second.
  auto garrison = garrisonOf(game, fort.id);
  require(cardCount(garrison) <= kMaxMusterCards, ResultCode::ExceedSupportDeck);
  std::erase_if(garrison, [&](const March* other) { return other->owner != user.id; });
  require(cardCount(garrison) <= Army::kMaxCards, ResultCode::ExceedSupportDeck);
  refreshForts(game, occupation, PushType::SchoolOccupySupporterAlarm);
  return row(musterStartRow(game, march), placeMusterRow(game, march));
}

/// Sends one user's armies home; the fort is given up with the last of its garrison. Returns the first, or null.
March* leaveFort(Game& game, Occupation& occupation, UserId user) {
  auto leaving = garrisonOf(game, occupation.fort);
  std::erase_if(leaving, [&](const March* march) { return march->owner != user; });
  if (leaving.empty()) return nullptr;
  for (March* march : leaving) relieve(game, *march);
  // Only armies that have arrived hold the fort. If none stands there, giveUp also recalls those
  // still on the road.
  if (const auto rest = standingIn(game, occupation.fort); rest.empty()) {
    giveUp(game, occupation);
  } else {
    // A leader who leaves hands the command to the owner of the oldest army that stands there.
    if (occupation.leader == user) occupation.leader = rest.front()->owner;
    announceFort(game, fortData(game, occupation.fort));
    refreshForts(game, occupation, PushType::SchoolOccupyReturn);
  }
  return leaving.front();
}

/// Anyone may leave, and the garrison's leader may send anyone home.
Json::Value returnFromFort(User& user, const Args& args) {
  Occupation& occupation = heldBy(user, args.integer("school_uid"));
  const UserId who = args.id("target_uid");
  require(who == user.id || occupation.leader == user.id, ResultCode::IsNotMusterer);
  const March& march = require(leaveFort(user.game, occupation, who), ResultCode::NotFoundTarget);
  return row(who == user.id ? musterStartRow(user.game, march) : row(), occupationRow(user.game, occupation));
}

void leaveForts(Game& game, const GuildLeft& left) {
  for (Occupation* occupation : game.store.where<Occupation>("guild = ?", left.guild)) {
    // leaveFort does nothing for a fort where the user has no army, but the push goes out all the
    // same. The user gets it directly because refreshForts addresses the guild.
    leaveFort(game, *occupation, left.user.id);
    game.push(left.user.id, PushType::SchoolOccupyReturn, row(occupation->fort));
  }
}

void addFortBonus(Game& game, BonusQuery& query) {
  if (query.user.profile.guild == 0) return;
  for (const DataOccupation& fort : game.tables.all<DataOccupation>()) {
    if (fort.bonusKind != query.type) continue;
    const Occupation* occupation = game.store.find<Occupation>(fort.id);
    if (occupation && occupation->guild == query.user.profile.guild) query.total += fort.bonusValue;
  }
}

}  // namespace

void stormFort(Game& game, March& march) {
  const DataOccupation& fort = fortData(game, march.subject);
  const GuildId guild = game.user(march.owner).profile.guild;
  const Occupation* held = game.store.find<Occupation>(fort.id);
  // Checked on arrival, since the fort's holder or the leader's guild can have changed on the way.
  if (guild == 0 || (held && held->guild == guild)) return turnBack(game, march);

  Battle battle{forceOf(game, columnOf(game, march)), defendersOf(game, fort)};
  battle.outcome = fight(game, battle.attackers, battle.defenders);
  const bool won = isWin(battle.outcome);
  if (held) {
    // The defenders are told while the record still stands, since the leader among them is known
    // by it. Vacating follows, and occupy after that, so that the fort never has two holders.
    tellGarrison(game, battle, march, *held);
    if (won) vacate(game, *held, PushType::SchoolOccupyFailure, ReportKind::SchoolResultOther);
    refreshForts(game, *held, PushType::SchoolOccupyReturn);
  }
  if (won) occupy(game, fort, battle.attackers);

  for (const Party& party : battle.attackers) {
    if (!won) headHome(game, *party.march, Leg::Lost);
    const PushType type =
        party.march == &march ? PushType::SchoolGuildGatheringAttack : PushType::SchoolGuildGatheringAttackSupporter;
    game.push(party.user->id, type, row(fort.id), reportBattle(*party.user, Role::Attacked, battle, march),
              joined(legRow(game, *party.march), row(march.id)));
  }
  if (!won) return;
  const Occupation& taken = *game.store.find<Occupation>(fort.id);
  tellGuild(game, taken, PushType::SchoolOccupySuccess, ReportKind::SchoolResult);
  refreshForts(game, taken, PushType::SchoolOccupySupportComplete);
}

void joinGarrison(Game& game, March& march) {
  const Occupation& occupation = heldBy(game.user(march.owner), march.subject);
  // Stays only for what is left of the hold: an army that comes 600 seconds before the end stays
  // 600, not the whole period.
  stay(game, march, Leg::Staying, game.secondsUntil(occupation.end));
  refreshForts(game, occupation, PushType::SchoolOccupySupportComplete);
}

void addFortRules(RuleBook& rules) {
  rules.command(CommandId::WorldSchoolOccupySupport, supportGarrison);
  rules.command(CommandId::WorldSchoolReturnRequest, returnFromFort);
  rules.whenDue<OccupationEnds>(endOccupation);
  rules.on<GuildLeft>(leaveForts);
  rules.on<BonusQuery>(addFortBonus);
}

}  // namespace server
