#pragma once

namespace server {

class RuleBook;

/// The single and the eleven summons, and their tickets.
void addSummonRules(RuleBook& rules);
/// The collection book: every type and grade of card that a user has owned, and the rewards for whole sets.
void addCollectionRules(RuleBook& rules);

}  // namespace server
