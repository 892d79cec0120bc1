#include "data/records/school.h"
#include "data/table_set.h"
#include "server/school/school_rules.h"

namespace server {
namespace {

struct Research {
  UserId user = 0;
  int research = 0;
  int level = 0;

  SERVER_TABLE("research", user, research);
  SERVER_FIELDS(level);
};

Json::Value levelRecord(User& user, int research) {
  return row(research, researchLevel(user, research));
}

/// All zeros when nothing is being researched.
Json::Value jobRecord(User& user) {
  const Job* job = user.jobs.find(JobKind::Research);
  return job ? joined(row(job->subject), user.jobs.times(*job)) : row(0, 0, 0);
}

/// The row that prices the next level, if the user may take that step.
const DataResearch& nextStep(User& user, int research) {
  const TableSet& tables = user.game.tables;
  const int level = researchLevel(user, research);
  const auto& step = require(tables.probeLevel<DataResearch>(research, level), ResultCode::NotFoundResearch);
  require(tables.probeLevel<DataResearch>(research, level + 1) != nullptr, ResultCode::ResearchLVMax);
  require(staffLevel(user, SchoolNpc::President) >= step.npcLevel, ResultCode::NotEnoughLV);
  for (const auto& need : step.needs)
    require(researchLevel(user, need.researchId) >= need.level, ResultCode::NotEnoughLV);
  return step;
}

int advance(User& user, int research) {
  return ++user.store.get<Research>(user.id, research).level;
}

Json::Value listResearch(User& user, const Args& /*args*/) {
  return row(
      user.jobs.find(JobKind::Research) ? row(jobRecord(user)) : row(),
      rows(user.store.all<Research>(user.id), [](const Research& done) { return row(done.research, done.level); }));
}

Json::Value startResearch(User& user, const Args& args) {
  using enum eCashType;
  const int research = args.integer("research_uid");
  require(!user.jobs.find(JobKind::Research), ResultCode::AlreadyResearching);
  const DataResearch& step = nextStep(user, research);
  const int seconds = step.researchTime * kSecondsPerMinute;
  const Cost cost{step.gold, step.redStone, step.blueStone, step.yellowStone};
  if (startType(args) == StartType::AtOnce) {
    // No experience: this reply has no place to tell of it.
    user.wallet.payAtOnce(seconds, cost);
    advance(user, research);
  } else {
    user.wallet.pay(cost);
    user.jobs.start(JobKind::Research, 0, reducedBy(user, WorldAffectType::ResearchTimePlus, seconds)).subject =
        research;
  }
  return row(joined(row(user.ability()), user.wallet.totals(Gem, Gold, RedStone, BlueStone, YellowStone)),
             levelRecord(user, research), jobRecord(user));
}

Json::Value completeResearch(User& user, const Args& args) {
  const FinishType how = finishType(args);
  const Job& job = require(user.jobs.find(JobKind::Research), ResultCode::NotResearchingState);
  require(user.jobs.finish(job, how), ResultCode::NotEnoughTime);
  if (how != FinishType::Cancel) gainLevelUpExp(user, advance(user, job.subject));
  return row(joined(row(user.ability(), user.wallet.amount(eCashType::Gem)), levelBlock(user)),
             levelRecord(user, job.subject), jobRecord(user));
}

void addResearchBonus(Game& /*game*/, BonusQuery& query) {
  for (const Research* done : query.user.store.all<Research>(query.user.id)) {
    const auto* bonus = query.user.game.tables.probeLevel<DataResearch>(done->research, done->level);
    if (bonus && bonus->affectKind == query.type) query.total += bonus->affectValue;
  }
}

void addResearchAbility(Game& /*game*/, AbilityQuery& query) {
  const auto perLevel = query.user.game.balance("school.abilityPerLevel").as<int64_t>();
  for (const Research* done : query.user.store.all<Research>(query.user.id)) query.total += done->level * perLevel;
}

}  // namespace

int researchLevel(User& user, int research) {
  const Research* done = user.store.find<Research>(user.id, research);
  return done ? done->level : 0;
}

void setResearchLevel(User& user, int research, int level) {
  user.store.get<Research>(user.id, research).level = level;
}

void addResearchRules(RuleBook& rules) {
  rules.command(CommandId::NpcResearchList, listResearch, Access::UserIdOnly);
  rules.command(CommandId::NpcResearchStart, startResearch);
  rules.command(CommandId::NpcResearchComplete, completeResearch);
  rules.on<BonusQuery>(addResearchBonus);
  rules.on<AbilityQuery>(addResearchAbility);
}

}  // namespace server
