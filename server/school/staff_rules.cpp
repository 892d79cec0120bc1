#include <algorithm>

#include "data/records/school.h"
#include "data/table_set.h"
#include "server/school/school_rules.h"

namespace server {
namespace {

struct Staff {
  UserId user = 0;
  std::vector<int> levels = std::vector<int>(kSchoolNpcCount);

  SERVER_TABLE("staff", user);
  SERVER_FIELDS(levels);
};

SchoolNpc npcOf(const Args& args) {
  return toEnum<SchoolNpc>(args.integer("npc", 0, kSchoolNpcCount - 1));
}

Json::Value npcRecord(User& user, SchoolNpc npc) {
  return joined(row(npc, staffLevel(user, npc)), jobState(user, user.jobs.find(JobKind::NpcLevelUp, toInt(npc))));
}

const DataNpcLevelUpList& nextStep(User& user, SchoolNpc npc) {
  const int level = staffLevel(user, npc);
  for (const auto& step : user.game.tables.all<DataNpcLevelUpList>()) {
    if (step.npc == npc && step.level == level) return step;
  }
  refuse(ResultCode::NpcLvMax);
}

void promote(User& user, SchoolNpc npc) {
  const int level = staffLevel(user, npc) + 1;
  setStaffLevel(user, npc, level);
  gainLevelUpExp(user, level);
}

Json::Value listStaff(User& user, const Args& /*args*/) {
  return row(
      rows(std::views::iota(0, kSchoolNpcCount), [&](int npc) { return npcRecord(user, toEnum<SchoolNpc>(npc)); }));
}

Json::Value startLevelUp(User& user, const Args& args) {
  const SchoolNpc npc = npcOf(args);
  const bool atOnce = startType(args) == StartType::AtOnce;
  // One timed level-up runs at a time; meanwhile the others can still be met, or raised for gems.
  const bool busy =
      atOnce ? user.jobs.find(JobKind::NpcLevelUp, toInt(npc)) != nullptr : !user.jobs.all(JobKind::NpcLevelUp).empty();
  require(!busy, ResultCode::WorkingNpc);
  const DataNpcLevelUpList& step = nextStep(user, npc);
  const bool hasCondition = toIndex(step.conditionNpc) < kSchoolNpcCount;
  require(!hasCondition || staffLevel(user, step.conditionNpc) >= step.conditionLevel, ResultCode::NotEnoughLV);

  const int seconds = static_cast<int>(step.levelUpTime) * kSecondsPerMinute;
  const Cost cost{.gold = step.gold, .red = step.redStone};
  if (atOnce) {
    user.wallet.payAtOnce(seconds, cost);
    promote(user, npc);
  } else {
    user.wallet.pay(cost);
    user.jobs.start(JobKind::NpcLevelUp, toInt(npc), seconds);
  }
  const auto purse = user.wallet.totals(eCashType::Gem, eCashType::Gold, eCashType::RedStone);
  return row(joined(joined(purse, row(user.ability())), levelBlock(user)), npcRecord(user, npc));
}

Json::Value completeLevelUp(User& user, const Args& args) {
  const SchoolNpc npc = npcOf(args);
  const FinishType how = finishType(args);
  const Job& job = require(user.jobs.find(JobKind::NpcLevelUp, toInt(npc)), ResultCode::NotFoundNpc);
  if (!user.jobs.finish(job, how)) refuse(ResultCode::NotEnoughTime, Status::Ok, row(npcRecord(user, npc)));
  if (how != FinishType::Cancel) promote(user, npc);
  return row(joined(row(user.wallet.amount(eCashType::Gem), user.ability()), levelBlock(user)), npcRecord(user, npc));
}

/// A player starts with the few who cannot be met; a rival's whole staff has kept up with it.
void hireStaff(Game& /*game*/, const AccountCreated& created) {
  User& user = created.user;
  for (const auto npc : user.game.balance("school.firstStaff").list<SchoolNpc>()) setStaffLevel(user, npc, 1);
  if (!user.profile.rival) return;
  for (const NpcData& npc : user.game.tables.all<NpcData>()) {
    setStaffLevel(user, npc.npcId, std::clamp(user.profile.level / 2, 1, std::max(1, npc.npcMaxLevel)));
  }
}

void addStaffBonus(Game& /*game*/, BonusQuery& query) {
  const TableSet& tables = query.user.game.tables;
  for (const NpcData& npc : tables.all<NpcData>()) {
    const int level = staffLevel(query.user, npc.npcId);
    for (const int id : npc.worldAffectIds) {
      const auto* bonus = tables.probeLevel<DataNpcWorldAffect>(id, level);
      if (bonus && bonus->affectKind == query.type) query.total += bonus->affectValue;
    }
  }
}

void addStaffAbility(Game& /*game*/, AbilityQuery& query) {
  const auto perLevel = query.user.game.balance("school.abilityPerLevel").as<int64_t>();
  for (const int level : query.user.store.get<Staff>(query.user.id).levels) query.total += level * perLevel;
}

}  // namespace

int staffLevel(User& user, SchoolNpc npc) {
  return user.store.get<Staff>(user.id).levels.at(toIndex(npc));
}

void setStaffLevel(User& user, SchoolNpc npc, int level) {
  user.store.get<Staff>(user.id).levels.at(toIndex(npc)) = level;
}

void addStaffRules(RuleBook& rules) {
  rules.command(CommandId::NpcList, listStaff, Access::UserIdOnly);
  rules.command(CommandId::NpcLvUpStart, startLevelUp);
  rules.command(CommandId::NpcLvUpComplete, completeLevelUp);
  rules.on<AccountCreated>(hireStaff);
  rules.on<BonusQuery>(addStaffBonus);
  rules.on<AbilityQuery>(addStaffAbility);
}

}  // namespace server
