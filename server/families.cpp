#include "server/families.h"

#include "server/arena/arena.h"
#include "server/guild/guild.h"
#include "server/school/school.h"
#include "server/stages/stages.h"

namespace server {

RuleBook allRules(const Addresses& addresses) {
  RuleBook rules;
  addAccountRules(rules, addresses);
  addSchoolRules(rules);
  addGuildRules(rules);
  addStageRules(rules);
  addArenaRules(rules);
  return rules;
}

}  // namespace server
