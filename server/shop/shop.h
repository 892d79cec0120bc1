#pragma once

namespace server {

class RuleBook;

/// What is bought in the platform's store, what those purchases pay out later, and the offers that levels open.
void addShopRules(RuleBook& rules);
/// The market, whose four slots sell for gold and stones.
void addMarketRules(RuleBook& rules);

}  // namespace server
