#pragma once

#include <json/value.h>

#include <cstdint>

#include "registry/school_npc.h"
#include "registry/world_affect.h"
#include "server/account/jobs.h"
#include "server/account/wallet.h"

// What other families may ask of a user's school.
namespace server {

class Args;
class RuleBook;
class User;

void addSchoolRules(RuleBook& rules);

/// 0 until the user has met them.
[[nodiscard]] int staffLevel(User& user, SchoolNpc npc);
void setStaffLevel(User& user, SchoolNpc npc, int level);
[[nodiscard]] int researchLevel(User& user, int research);
void setResearchLevel(User& user, int research, int level);
/// How much of each resource the warehouse keeps from plunderers.
[[nodiscard]] Cost safeAmounts(User& user);

/// The "type" of a command that starts or ends a job.
[[nodiscard]] StartType startType(const Args& args);
[[nodiscard]] FinishType finishType(const Args& args);

/// A price or a time less the user's bonus, in percent, rounded exactly as the client rounds what it shows.
[[nodiscard]] int reducedBy(User& user, WorldAffectType bonus, int64_t amount);
/// [experience, level, unused], from which the HUD runs its gauge.
[[nodiscard]] Json::Value levelBlock(const User& user);

}  // namespace server
