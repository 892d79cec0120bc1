#pragma once

namespace server {

class RuleBook;

/// The players and the guilds by ability, and what anyone may see of each.
void addRankingRules(RuleBook& rules);

}  // namespace server
