#include "server/school/school_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace server {

int reducedBy(User& user, WorldAffectType bonus, int64_t amount) {
  const float percent = std::max(1.0f, 100 - static_cast<float>(user.bonus(bonus)));
  const float reduced = std::ceil(percent * static_cast<float>(amount) * 0.01f);
  return static_cast<int>(std::min(reduced, static_cast<float>(Args::kMaxCount)));
}

Json::Value levelBlock(const User& user) {
  return row(user.profile.exp, user.profile.level, 0);
}

StartType startType(const Args& args) {
  return args.choice("type", StartType::Timed, StartType::AtOnce);
}

FinishType finishType(const Args& args) {
  return args.choice("type", FinishType::Cancel, FinishType::WithGems);
}

Json::Value jobState(User& user, const Job* job) {
  return job ? joined(row(1), user.jobs.times(*job)) : row(0, 0, 0);
}

eCashType resourceOfKind(int kind) {
  using enum eCashType;
  return std::array{Gold, RedStone, BlueStone, YellowStone}.at(kind);
}

void gainLevelUpExp(User& user, int level) {
  user.gainExp(level * user.game.balance("school.expPerLevel").as<int>());
}

void addSchoolRules(RuleBook& rules) {
  addStaffRules(rules);
  addWarehouseRules(rules);
  addResearchRules(rules);
  addPartTimeRules(rules);
  addRecruitRules(rules);
}

}  // namespace server
