/*
 * Runs a muster from the command that opens it to its departure, its end or its fight in a back
 * street. A rally, a back street's muster and a siege all make the leader's march first and hand
 * it to open, which marks it as the leader and starts the wait. Supporters join through support,
 * which gives their marches the leader's id, and departMuster later moves all attackers with that
 * id. Cancelling, refusing and leaving the guild end in disbandMuster or withdraw, which recall
 * the marches and tell the allies.
 */
#include <algorithm>

#include "server/guild/guild.h"
#include "server/world/fort.h"
#include "server/world/march_rows.h"
#include "server/world/marching.h"
#include "server/world/muster.h"
#include "server/world/reports.h"
#include "server/world/world_rules.h"

// Musters: opening, supporting and calling off, and the fight in a back street.
namespace server {
namespace {

/// By the "mustertime" of a rally or a back street's muster, from 1. A siege names its seconds.
constexpr std::array kWaitSeconds{300, 600, 1800, 3600};

// The choice counts from 1, so a mustertime of 3 reads index 2 and gives 1800 seconds. The value
// must lie between 1 and 4, the bound passed to count.
int chosenWait(const Args& args) {
  return kWaitSeconds[args.count("mustertime", kWaitSeconds.size()) - 1];
}

/// To the members of the user's guild, or to the user alone if it has none; never to `except`.
template <class... Values>
void pushAllies(User& user, UserId except, PushType type, const Values&... values) {
  // A user without a guild becomes a list of one, so the loop below serves both cases.
  const auto allies =
      user.profile.guild != 0 ? guildMembers(user.game, user.profile.guild) : std::vector{&user.profile};
  for (const Profile* ally : allies) {
    if (ally->id != except) user.game.push(ally->id, type, values...);
  }
}

/// The third argument names the defender, whose client then shows no alarm for it.
Json::Value callArguments(Game& game, const March& leader) {
  return row(game.user(leader.owner).profile.nickname, leader.targetName, std::to_string(leader.opponent));
}

void callDefenders(Game& game, const March& leader) {
  // Only a rally has a player at its target, so callers may call this for whichever errand they
  // hold.
  if (leader.errand != Errand::Rally) return;
  pushAllies(game.user(leader.opponent), 0, PushType::GuildGatheringMemberDefenceCall, callArguments(game, leader),
             defenceMusterRow(game, leader));
}

// At the opening the leader is left out, as the command's reply already carries the row. After a
// withdrawal the exception is 0, so the leader gets the shorter list too.
void callAttackers(Game& game, const March& leader, UserId except) {
  pushAllies(game.user(leader.owner), except, PushType::GuildGatheringAttackCall, callArguments(game, leader),
             attackMusterRow(game, leader));
}

void announceMuster(User& user, const March& leader) {
  Game& game = user.game;
  const Json::Value arguments = callArguments(game, leader);
  if (leader.errand == Errand::BackStreet) {
    pushAllies(user, user.id, PushType::BackstreetGuildGatheringAttackCall,
               row(leader.subject, leader.level, leader.target.x, leader.target.y), backStreetCallRow(game, leader));
  } else {
    // The call to a siege only sounds the alarm, so the plain one follows it with the muster.
    if (leader.errand == Errand::Siege) pushAllies(user, user.id, PushType::SchoolGuildGatheringAttackCall, arguments);
    callAttackers(game, leader, user.id);
  }
  // The defender first gets a call of their own, then the one with the muster's row, which goes to
  // the whole guild.
  if (leader.errand == Errand::Rally) game.push(leader.opponent, PushType::GuildGatheringDefenceCall, arguments);
  callDefenders(game, leader);
}

void open(User& user, March& leader, int waitSeconds) {
  require(user.profile.guild != 0, ResultCode::FirstJoinTheGuild);
  // A leader is known by holding its own id. This must come before the march sets out or is
  // announced, because the queries for members match on this field.
  leader.muster = leader.id;
  // Reached only through openSiege, since chosenWait gives at least 300. The army leaves at once,
  // with no call to the allies and no MusterOpened.
  if (waitSeconds == 0) return setOut(user.game, leader);
  // The leg already names the home and the target, although the army stands still. departMuster
  // takes its starting point from it, and supportDefence measures the coming journey by it.
  beginLeg(user.game, leader, Leg::Mustering, homeOf(user), leader.target, waitSeconds, waitSeconds);
  announceMuster(user, leader);
  user.game.notify(MusterOpened{leader});
}

Json::Value openRally(User& user, const Args& args) {
  const Site& school = schoolToAttack(user, Tile::destination(args));
  March& leader = newMarch(user, Errand::Rally, enlist(user, args, "deck"), school);
  provoke(user);
  open(user, leader, chosenWait(args));
  // Built after open, since the leg and its end are set there.
  return row(musterStartRow(user.game, leader), attackMusterRow(user.game, leader));
}

Json::Value openBackStreet(User& user, const Args& args) {
  const Site& street = siteAt(user.game, Tile::destination(args), SiteKind::BackStreet);
  // Allies may have one muster at a time against a street. The list includes musters that are
  // already on their way, so a second cannot be opened until the first has fought or turned home.
  for (const March* other : openMusters(user.game)) {
    require(other->target != street.tile() || !areAllies(user, user.game.user(other->owner)),
            ResultCode::AlreadyAttackSameBackstreet);
  }
  March& leader = newMarch(user, Errand::BackStreet, enlist(user, args, "deck"), street);
  open(user, leader, chosenWait(args));
  return row(musterStartRow(user.game, leader), placeMusterRow(user.game, leader));
}

Json::Value besiege(User& user, const Args& args) {
  // The place is a fort, though the command and the result code speak of a school. The time is
  // given in seconds from 0 to 3600, and 0 sends the army off at once.
  const DataOccupation& fort = require(findFort(user.game, Tile::destination(args)), ResultCode::NotFoundSchool);
  const March& leader =
      openSiege(user, fort, enlist(user, args, "deck"), args.integer("mustertime", 0, kWaitSeconds.back()));
  return row(musterStartRow(user.game, leader), placeMusterRow(user.game, leader));
}

// Does not check who asks or whether the muster has left. A caller that cares must test the owner
// and the leg itself.
March& musterOf(User& user, const Args& args) {
  March* leader = user.store.find<March>(args.id("muster_uid"));
  require(leader && leader->leadsMuster() && !leader->isHomeward(), ResultCode::NotFoundMuster);
  return *leader;
}

/// Sends an army to `host`'s school, which it must reach within `seconds`, and returns the reply.
Json::Value support(User& user, const Args& args, const March& leader, Errand errand, User& host, int seconds) {
  Game& game = user.game;
  const bool defending = errand == Errand::Reinforce;
  // Taken before the new march exists, so it counts only those who were there already. A supporter
  // who was sent home is not in it and may join again.
  const auto present = defending ? reinforcementsAgainst(game, leader) : attackersIn(game, leader);
  require(areAllies(user, host), ResultCode::NotSameGuild);
  require(user.id != host.id && std::ranges::count(present, user.id, &March::owner) == 0,
          ResultCode::AlreadyMusterSupport);
  // Arriving in the very second of the deadline is still in time.
  require(travelSeconds(homeOf(user), homeOf(host)) <= seconds, ResultCode::TooFayAway);

  March& march = newMarch(user, errand, enlist(user, args, "deck"), leader.target);
  // With 12 cards present, an attack has room for 18 more. The defender's own deck is not among
  // the present marches, so a full deck is set aside for it, whatever its real size.
  const int room = kMaxMusterCards - cardCount(present) - (defending ? Army::kMaxCards : 0);
  require(std::ssize(march.army.cards) <= room, ResultCode::ExceedSupportDeck);
  // Ties the march to its muster and copies what the target is. withdraw finds the leader again by
  // this id.
  march.muster = leader.id;
  march.targetName = leader.targetName;
  march.subject = leader.subject;
  march.level = leader.level;
  provoke(user);
  // A supporter goes to the host's school and not to the target: to the leader's for an attack, to
  // the defender's for a defence.
  travel(game, march, Leg::Joining, homeOf(user), homeOf(host));

  pushAllies(host, 0,
             defending ? PushType::GuildGatheringDefenceSupporterAlarm : PushType::GuildGatheringAttackSupporterAlarm,
             joined(row(leader.id), musterMemberRow(game, march)));
  return row(joined(joined(row(march.id, user.id), routeValues(game, march)),
                    row(march.army.cards, soldierRows(march.army.soldiers), host.profile.nickname)));
}

Json::Value supportAttack(User& user, const Args& args) {
  const March& leader = musterOf(user, args);
  require(leader.leg == Leg::Mustering, ResultCode::NotAvailableMusterType);
  return support(user, args, leader, leader.errand, user.game.user(leader.owner), user.game.secondsUntil(leader.end));
}

Json::Value supportDefence(User& user, const Args& args) {
  const March& leader = musterOf(user, args);
  require(leader.errand == Errand::Rally, ResultCode::NotAvailableMusterType);
  // While the muster waits, its end is only the departure, so the journey is added: 200 seconds of
  // waiting and 150 of travel leave 350. Once it is on its way, the end is the arrival itself.
  const int untilBattle = user.game.secondsUntil(leader.end) +
                          (leader.leg == Leg::Mustering ? travelSeconds(leader.from, leader.target) : 0);
  return support(user, args, leader, Errand::Reinforce, user.game.user(leader.opponent), untilBattle);
}

/// The one who is supported sends a supporter home, or the supporter leaves.
Json::Value refuseSupport(User& user, const Args& args) {
  const March& leader = musterOf(user, args);
  // The refuse_uid is the supporter's user id and not that of a march. The two legs leave out an
  // army that has set out, and also the leader, who stands at Mustering.
  March& march = require(user.store.first<March>("muster = ? AND owner = ? AND leg IN (?, ?)", leader.id,
                                                 args.id("refuse_uid"), Leg::Joining, Leg::Waiting),
                         ResultCode::NotFoundTarget);
  const UserId host = march.errand == Errand::Reinforce ? leader.opponent : leader.owner;
  require(user.id == host || user.id == march.owner, ResultCode::IsNotMusterer);
  withdraw(user.game, march);
  refreshMarches(user.game, march.owner);
  return row();
}

Json::Value cancelMuster(User& user, const Args& args) {
  March& leader = musterOf(user, args);
  require(leader.owner == user.id, ResultCode::IsNotMusterer);
  require(leader.leg == Leg::Mustering, ResultCode::NotAvailableMusterType);
  disbandMuster(user.game, leader);
  return row(row(leader.id));
}

/// A muster that has left goes on.
void leaveMusters(Game& game, const GuildLeft& left) {
  for (March* march : game.store.where<March>("owner = ? AND leg < ?", left.user.id, Leg::Outbound)) {
    if (march->leadsMuster()) {
      // The whole muster falls with its leader, whereas a supporter who leaves the guild takes
      // home only their own army.
      disbandMuster(game, *march);
    } else {
      withdraw(game, *march);
      refreshMarches(game, march->owner);
    }
  }
}

/// For the leader and for the supporters.
std::pair<PushType, PushType> departurePushes(Errand errand) {
  using enum PushType;
  if (errand == Errand::Rally) return {GuildGatheringAttackMoveStart, GuildGatheringAttackSupporterMoveStart};
  if (errand == Errand::Siege)
    return {SchoolGuildGatheringAttackMoveStart, SchoolGuildGatheringAttackSupporterMoveStart};
  // What is neither a rally nor a siege counts as a back street, so a new errand needs its own
  // case above.
  return {BackstreetGuildGatheringAttackMoveStart, BackstreetGuildGatheringAttackSupporterMoveStart};
}

}  // namespace

March& openSiege(User& user, const DataOccupation& fort, Army army, int waitSeconds) {
  const Occupation* held = user.store.find<Occupation>(fort.id);
  // An empty fort is open to all guilds.
  require(!held || held->guild != user.profile.guild, ResultCode::NotAttackSameGuild);
  March& leader = newMarch(user, Errand::Siege, std::move(army), centreOf(fort));
  // The march was made from a bare tile, so the fort's id and name are set by hand. They must be
  // in place before open, which puts them into the calls.
  leader.subject = fort.id;
  leader.targetName = fort.occupationName;
  provoke(user);
  open(user, leader, waitSeconds);
  return leader;
}

void departMuster(Game& game, March& leader) {
  const auto [toLeader, toSupporter] = departurePushes(leader.errand);
  // Copied before the loop, because the leader is one of the members and starts a new leg there.
  const Tile start = leader.from;
  for (March* member : attackersIn(game, leader)) {
    travel(game, *member, Leg::Outbound, start, leader.target);
    game.push(member->owner, member == &leader ? toLeader : toSupporter, row(leader.targetName),
              joined(legRow(game, *member), row(leader.id)));
  }
  // Comes after the loop, so that the defenders' row shows the muster as moving and gives its time
  // of arrival.
  callDefenders(game, leader);
}

void disbandMuster(Game& game, March& leader) {
  const Json::Value arguments = row(game.user(leader.owner).profile.nickname, leader.targetName, leader.id);
  pushAllies(game.user(leader.owner), leader.owner, PushType::GuildGatheringCancel, arguments);
  if (leader.opponent != 0) pushAllies(game.user(leader.opponent), 0, PushType::GuildGatheringCancel, arguments);
  releaseReinforcements(game, leader);
  // The list is complete before the first recall, so marches that turn home do not drop out of the
  // loop.
  for (March* member : attackersIn(game, leader)) {
    recall(game, *member);
    if (member != &leader) refreshMarches(game, member->owner);
  }
}

void withdraw(Game& game, March& supporter) {
  // The recall goes first, so that the list sent below no longer holds this supporter.
  recall(game, supporter);
  const March& leader = require(game.store.find<March>(supporter.muster), ResultCode::NotFoundMuster);
  if (supporter.errand == Errand::Reinforce) return callDefenders(game, leader);
  callAttackers(game, leader, 0);
}

// Sends no new list to the defenders after each recall, as withdraw would. All of them go home
// together.
void releaseReinforcements(Game& game, const March& leader) {
  for (March* march : reinforcementsAgainst(game, leader)) {
    recall(game, *march);
    refreshMarches(game, march->owner);
  }
}

Goods backStreetLoot(const Game& game, int level) {
  Goods loot{};
  decode(game.balance("world.backStreetLootPerLevel"), loot);
  // If the table gives 200 of a good per level, a street of level 3 yields 600.
  for (int64_t& amount : loot) amount *= level;
  return loot;
}

void stormBackStreet(Game& game, March& march) {
  const Site* street = findSite(game, march.target, SiteKind::BackStreet);
  // The street may have gone, or another level may stand on its tile, since the army set out. Then
  // there is no fight and no report.
  if (!street || street->level != march.level) return turnBack(game, march);

  Battle battle{forceOf(game, columnOf(game, march)), {gangOf(game, *street)}};
  battle.outcome = fight(game, battle.attackers, battle.defenders);
  const bool won = isWin(battle.outcome);
  if (won) {
    battle.loot = backStreetLoot(game, street->level);
    // Stays the last use of the street, whose level the loot needs and whose gang has already been
    // read.
    removeSite(game, *street, SiteChange::Beaten);
  }
  for (const Party& party : battle.attackers) {
    // Every march gets the whole loot and not a share of it.
    party.march->load = battle.loot;
    // Must precede the push, whose leg row then describes the way home.
    headHome(game, *party.march, won ? Leg::Won : Leg::Lost);
    const PushType type = party.march == &march ? PushType::BackstreetGuildGatheringAttack
                                                : PushType::BackstreetGuildGatheringAttackSupporter;
    game.push(party.user->id, type, row(), row(), legRow(game, *party.march));
    // The client files no post from that push; the back street's other one files any.
    game.push(party.user->id, PushType::BackstreetRecon, row(),
              reportBattle(*party.user, Role::Attacked, battle, march));
  }
}

void addMusterRules(RuleBook& rules) {
  rules.command(CommandId::WorldMusterAttack, openRally);
  rules.command(CommandId::WorldBackstreetMusterRequest, openBackStreet);
  // This opens the siege of a fort. A rally against a player's school is WorldMusterAttack.
  rules.command(CommandId::WorldSchoolMusterRequest, besiege);
  rules.command(CommandId::WorldMusterAttackSupport, supportAttack);
  rules.command(CommandId::WorldMusterDefenseSupport, supportDefence);
  rules.command(CommandId::WorldMusterSupportRefuse, refuseSupport);
  rules.command(CommandId::WorldMusterCancel, cancelMuster);
  rules.on<GuildLeft>(leaveMusters);
}

}  // namespace server
