#include "server/families.h"

#include "server/guild/guild.h"
#include "server/school/school.h"

namespace server {

RuleBook allRules(const Addresses& addresses) {
  RuleBook rules;
  addAccountRules(rules, addresses);
  addSchoolRules(rules);
  addGuildRules(rules);
  return rules;
}

}  // namespace server
