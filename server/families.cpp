#include "server/families.h"

#include "server/school/school.h"

namespace server {

RuleBook allRules(const Addresses& addresses) {
  RuleBook rules;
  addAccountRules(rules, addresses);
  addSchoolRules(rules);
  return rules;
}

}  // namespace server
