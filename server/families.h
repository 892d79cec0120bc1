#pragma once

#include "server/account/account_rules.h"
#include "server/frame/rule_book.h"

namespace server {

/// The rules of every family.
[[nodiscard]] RuleBook allRules(const Addresses& addresses = {});

}  // namespace server
