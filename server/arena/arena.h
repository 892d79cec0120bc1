#pragma once

namespace server {

class RuleBook;

void addArenaRules(RuleBook& rules);

}  // namespace server
