#pragma once

#include "registry/ids.h"

namespace server {

class RuleBook;
class User;

void addStageRules(RuleBook& rules);

/// Records a clear, keeping the better number of stars.
void recordClear(User& user, StageId stage, int stars);

}  // namespace server
