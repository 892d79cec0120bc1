#pragma once

#include "server/rules.h"
#include "server/school/school.h"

// What the school's files of rules share.
namespace server {

void addStaffRules(RuleBook& rules);
void addWarehouseRules(RuleBook& rules);
void addResearchRules(RuleBook& rules);
void addPartTimeRules(RuleBook& rules);
void addRecruitRules(RuleBook& rules);

inline constexpr int kSecondsPerMinute = 60;

/// [state, period, remaining seconds], where the state is 1 while there is a job and all is 0 without one.
[[nodiscard]] Json::Value jobState(User& user, const Job* job);
/// 0 is gold; 1 to 3 are the red, blue and yellow stones.
[[nodiscard]] eCashType resourceOfKind(int kind);
/// The experience for having raised something to a level.
void gainLevelUpExp(User& user, int level);

}  // namespace server
