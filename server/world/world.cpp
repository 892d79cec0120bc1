/*
 * Gathers the separate rule sets of the city map, from school moves to transports and rivals, into
 * the one rule book it is given.
 */
#include "server/world/world.h"

#include "server/world/world_rules.h"

namespace server {

void addWorldRules(RuleBook& rules) {
  addMapRules(rules);
  addSchoolMoveRules(rules);
  addBookmarkRules(rules);
  addListRules(rules);
  addMarchRules(rules);
  addHuntRules(rules);
  addGatherRules(rules);
  addAttackRules(rules);
  addTransportRules(rules);
  addMusterRules(rules);
  addFortRules(rules);
  addReconRules(rules);
  addRivalMarchRules(rules);
}

}  // namespace server
