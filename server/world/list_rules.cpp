/*
 * Answers the commands by which a client reads lists: its own marches, those coming at it, its
 * allies' open musters and the forts its guild holds. A handler queries the store, has the records
 * turned into rows and wraps them in an outer row for the reply. The list of arrivals and the
 * detail of one share a query, so a detail can be had just for a march that the list would show.
 */
#include "server/world/fort.h"
#include "server/world/march_rows.h"
#include "server/world/marching.h"
#include "server/world/muster.h"
#include "server/world/world_rules.h"

// The lists that the client loads at its start, and again whenever it may have missed a push.
namespace server {
namespace {

Json::Value listOwnMarches(User& user, const Args& /*args*/) {
  Game& game = user.game;
  const auto marches = user.store.copies<March>("owner = ? ORDER BY id", user.id);
  return row(rows(marches, [&](const March& march) { return ownRow(game, march); }),
             game.notify(LoginQuery{user}).buffs);
}

std::vector<March*> arrivalsAt(User& user) {
  // Takes lone marches and muster leaders, so a muster shows as one arrival: of leader 7 and
  // supporter 9, both in muster 7, just march 7 matches.
  return user.store.where<March>("opponent = ? AND leg = ? AND muster IN (0, id) ORDER BY id", user.id, Leg::Outbound);
}

Json::Value listArrivals(User& user, const Args& /*args*/) {
  return row(rows(arrivalsAt(user), [&](const March& march) { return arrivalRow(user.game, march); }));
}

Json::Value describeArrival(User& user, const Args& args) {
  for (const March* march : arrivalsAt(user)) {
    if (march->id != args.id("index")) continue;
    // The reply's status and code take the places of the row's id and kind.
    Json::Value values = arrivalRow(user.game, *march);
    // Removing index 0 moves the rest down, so the same index goes twice: [id, kind, sender, ...]
    // becomes [sender, ...].
    for (int place = 0; place < 2; ++place) values.removeIndex(0, nullptr);
    return values;
  }
  refuse(ResultCode::NotFound, Status::Quiet);  // It has arrived or turned back since the warning.
}

Json::Value listAttackMusters(User& user, const Args& /*args*/) {
  Json::Value list = row();
  for (const March* leader : openMusters(user.game)) {
    if (areAllies(user, user.game.user(leader->owner))) list.append(attackMusterRow(user.game, *leader));
  }
  return row(list);
}

Json::Value listDefenceMusters(User& user, const Args& /*args*/) {
  Json::Value list = row();
  for (const March* leader : openMusters(user.game)) {
    // Opponent 0 means that no user is attacked, and is ruled out before the user is looked up.
    if (leader->opponent != 0 && areAllies(user, user.game.user(leader->opponent)))
      list.append(defenceMusterRow(user.game, *leader));
  }
  return row(list);
}

std::vector<Occupation> heldFor(User& user) {
  return user.store.copies<Occupation>("guild = ? ORDER BY fort", user.profile.guild);
}

Json::Value listGarrisons(User& user, const Args& /*args*/) {
  return row(rows(heldFor(user), [&](const Occupation& held) { return occupationRow(user.game, held); }));
}

Json::Value listHeldForts(User& user, const Args& /*args*/) {
  const auto forts = heldFor(user);
  // The count goes ahead of the rows: two forts give [2, [[fort, guild], [fort, guild]]].
  return row(forts.size(), rows(forts, [](const Occupation& held) { return row(held.fort, held.guild); }));
}

}  // namespace

void addListRules(RuleBook& rules) {
  rules.command(CommandId::WorldObjectList, listOwnMarches, Access::UserIdOnly);
  rules.command(CommandId::WorldAccessNoticeList, listArrivals);
  rules.command(CommandId::WorldAccessNotice, describeArrival);
  rules.command(CommandId::WorldMusterAttackList, listAttackMusters);
  rules.command(CommandId::WorldMusterDefenseList, listDefenceMusters);
  rules.command(CommandId::WorldSchoolOccupyList, listGarrisons);
  rules.command(CommandId::WorldSchoolOccupyInfo, listHeldForts);
}

}  // namespace server
