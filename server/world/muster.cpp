/*
 * Finds the marches that make up a muster and turns them into the JSON rows that clients read. The
 * queries match on the leader's id, which leader and supporters alike hold in their muster field,
 * and tell the two sides apart by errand. The row builders pass such a list through cardCount and
 * memberRows, and musterRow joins the head, the target, the times and the members. No stored march
 * is changed, so a row shows the state at the moment of the call.
 */
#include "server/world/muster.h"

#include <utility>

#include "server/cards/decks.h"
#include "server/guild/guild.h"
#include "server/world/city.h"
#include "server/world/fort.h"
#include "server/world/march_rows.h"

namespace server {
namespace {

enum class MusterState { Waiting = 1, Moving = 2, BackStreetWaiting = 4, BackStreetMoving = 5 };

MusterState stateOf(const March& leader) {
  const bool waiting = leader.leg == Leg::Mustering;
  if (leader.errand != Errand::BackStreet) return waiting ? MusterState::Waiting : MusterState::Moving;
  return waiting ? MusterState::BackStreetWaiting : MusterState::BackStreetMoving;
}

Json::Value playerValues(User& user) {
  const Profile& profile = user.profile;
  return row(profile.nickname, user.id, guildName(user.game, profile.guild), profile.guild, profile.leaderDataId,
             profile.x, profile.y);
}

/// A place stands in for a player, with its gang's face or that of its holder.
Json::Value targetValues(Game& game, const March& leader) {
  if (leader.opponent != 0) return playerValues(game.user(leader.opponent));
  GuildId guild = 0;
  DataId face = leader.subject;
  if (leader.errand == Errand::Siege) {
    // The subject of a siege is the fort's id, as openSiege sets it. A fort that no guild holds
    // shows guild 0 and the first face of the gang list.
    const Occupation* held = game.store.find<Occupation>(leader.subject);
    guild = held ? held->guild : 0;
    face = held ? game.user(held->leader).profile.leaderDataId : game.balance("world.gangs.members")[0].as<DataId>();
  }
  return row(leader.targetName, leader.subject, guildName(game, guild), guild, face, leader.target.x, leader.target.y);
}

Json::Value memberRows(Game& game, const std::vector<March*>& members) {
  return rows(members, [&](const March& member) { return musterMemberRow(game, member); });
}

// The head takes 10 places. A target of 7 values puts the seconds at index 17, while the short
// target of a place has 3 and puts them at index 13.
Json::Value musterRow(Game& game, const March& leader, Json::Value target, int cards, Json::Value members) {
  const Json::Value head = joined(row(leader.id, cards, stateOf(leader)), playerValues(game.user(leader.owner)));
  return joined(joined(head, std::move(target)),
                row(leader.seconds, game.secondsUntil(leader.end), std::move(members)));
}

}  // namespace

// Supporters of the attack share the leader's errand, which keeps reinforcements out. The order by
// id puts the leader first, as its march is made before theirs.
std::vector<March*> attackersIn(Game& game, const March& leader) {
  return game.store.where<March>("muster = ? AND errand = ? AND leg <= ? ORDER BY id", leader.id, leader.errand,
                                 Leg::Outbound);
}

std::vector<March*> reinforcementsAgainst(Game& game, const March& leader) {
  return game.store.where<March>("muster = ? AND errand = ? AND leg <= ? ORDER BY id", leader.id, Errand::Reinforce,
                                 Leg::Waiting);
}

std::vector<March*> openMusters(Game& game) {
  return game.store.where<March>("muster = id AND leg <= ? ORDER BY id", Leg::Outbound);
}

Json::Value musterMemberRow(Game& game, const March& march) {
  User& owner = game.user(march.owner);
  const Profile& profile = owner.profile;
  // For a leader the end is that of the wait or of the way to the target, so a time is given only
  // to a march still on its way to the meeting place.
  const int secondsAway = march.leg == Leg::Joining ? game.secondsUntil(march.end) : 0;
  return row(owner.id, profile.leaderDataId, profile.nickname, guildName(game, profile.guild), profile.guild,
             march.kind(), profile.x, profile.y, march.seconds, secondsAway, musterCardRows(owner, march.army.cards),
             soldierRows(march.army.soldiers));
}

Json::Value attackMusterRow(Game& game, const March& leader) {
  const auto members = attackersIn(game, leader);
  return musterRow(game, leader, targetValues(game, leader), cardCount(members), memberRows(game, members));
}

Json::Value defenceMusterRow(Game& game, const March& leader) {
  // The defender stands first, as if the defence deck were a march that has arrived.
  User& defender = game.user(leader.opponent);
  // Lives on the stack and not in the store. The pointer to it in members is good only until this
  // function returns, and the rows are built by then.
  March gate{.owner = defender.id, .errand = Errand::Reinforce, .leg = Leg::Waiting};
  for (const Card* card : deckCards(defender, DeckKind::WorldDefence)) gate.army.cards.push_back(card->id);
  for (const auto& [soldier, count] : deckOf(defender, DeckKind::WorldDefence).soldiers) {
    gate.army.soldiers.push_back({soldier, count});
  }
  auto members = reinforcementsAgainst(game, leader);
  members.insert(members.begin(), &gate);
  return musterRow(game, leader, playerValues(defender), cardCount(members), memberRows(game, members));
}

Json::Value placeMusterRow(Game& game, const March& leader) {
  // Counts and lists the leader's army alone, which is the whole muster while it is just opening.
  return musterRow(game, leader, row(leader.subject, leader.target.x, leader.target.y), std::ssize(leader.army.cards),
                   row(musterMemberRow(game, leader)));
}

Json::Value backStreetCallRow(Game& game, const March& leader) {
  User& owner = game.user(leader.owner);
  const Profile& profile = owner.profile;
  return row(leader.id, owner.id, profile.leaderDataId, profile.nickname, guildName(game, profile.guild), profile.guild,
             stateOf(leader), profile.x, profile.y, leader.seconds, game.secondsUntil(leader.end),
             musterCardRows(owner, leader.army.cards));
}

}  // namespace server
