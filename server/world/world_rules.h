#pragma once

#include "server/world/city.h"
#include "server/world/march.h"

// What the files of the world's rules share.
namespace server {

void addMapRules(RuleBook& rules);
void addSchoolMoveRules(RuleBook& rules);
void addBookmarkRules(RuleBook& rules);
void addListRules(RuleBook& rules);
void addMarchRules(RuleBook& rules);
void addHuntRules(RuleBook& rules);
void addGatherRules(RuleBook& rules);
void addAttackRules(RuleBook& rules);
void addTransportRules(RuleBook& rules);
void addMusterRules(RuleBook& rules);
void addFortRules(RuleBook& rules);
void addReconRules(RuleBook& rules);
void addRivalMarchRules(RuleBook& rules);

/// A player has looked at the map.
struct MapViewed {
  User& user;
};

/// A muster is waiting for supporters.
struct MusterOpened {
  const March& leader;
};

// What a march does when it reaches its target.
void stormSchool(Game& game, March& march);
void reachField(Game& game, March& march);
void fightBoss(Game& game, March& march);
void fightMonster(Game& game, March& march);
void deliverGoods(Game& game, March& march);
void stormBackStreet(Game& game, March& march);
void stormFort(Game& game, March& march);
void joinGarrison(Game& game, March& march);

/// The gatherers have all that they came for.
void finishGathering(Game& game, March& march);
/// A transport that could not deliver hands its load back.
void returnGoods(Game& game, March& march);

/// The muster's waiting time is over.
void departMuster(Game& game, March& leader);
/// Recalls the leader and everyone who came for or against the muster, and tells all but the leader.
void disbandMuster(Game& game, March& leader);
/// Recalls one supporter or reinforcement, and tells those who had it on their lists.
void withdraw(Game& game, March& supporter);
/// Sends home the reinforcements that are still at a rally's target or on the way there.
void releaseReinforcements(Game& game, const March& leader);
/// Opens a muster against a fort. With no waiting time it leaves at once.
March& openSiege(User& user, const DataOccupation& fort, Army army, int waitSeconds);

/// The school on the tile, unless the user may not attack it.
[[nodiscard]] const Site& schoolToAttack(User& user, Tile tile);
/// The most that attackers can take from a school.
[[nodiscard]] Goods plunderable(User& user);
/// What beating its gang brings each member of a muster.
[[nodiscard]] Goods backStreetLoot(const Game& game, int level);
[[nodiscard]] int highestMonsterLevel(User& user);

}  // namespace server
