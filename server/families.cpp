#include "server/families.h"

namespace server {

RuleBook allRules(const Addresses& addresses) {
  RuleBook rules;
  addAccountRules(rules, addresses);
  return rules;
}

}  // namespace server
