/*
 * Recruits soldiers and counts them per kind in `Troop` rows. A start command checks the research
 * and the room, takes the price, and either adds the soldiers at once or starts the player's
 * single recruiting `Job`. That job carries the kind and the count until the complete command adds
 * them, so soldiers in training are not yet held. Event handlers also give a new account its first
 * soldiers and add the strength of those held to the player's ability.
 */
#include "data/records/school.h"
#include "data/table_set.h"
#include "server/school/school_rules.h"
#include "server/school/troop.h"

namespace server {
namespace {

using enum eCashType;

Json::Value countRecord(User& user, DataId soldier) {
  return row(soldier, user.store.get<Troop>(user.id, soldier).held);
}

/// All zeros when nobody is being recruited.
Json::Value jobRecord(User& user) {
  const Job* job = user.jobs.find(JobKind::Recruiting);
  return job ? joined(row(job->subject, job->count), user.jobs.times(*job)) : row(0, 0, 0, 0);
}

// Checks two limits: the size of one order, and the soldiers of all kinds held together with it.
// With 80 held and room for 100, an order of 20 passes and one of 21 does not. Soldiers in
// training are not in the sum, but `startRecruiting` has already refused if there are any.
void requireRoom(User& user, int count) {
  int64_t total = count;
  for (const Troop* troop : user.store.all<Troop>(user.id)) total += troop->held;
  require(count <= user.bonus(WorldAffectType::SoldierRecruitNumPlus), ResultCode::ExceededSoldierRecruitCount);
  require(total <= user.bonus(WorldAffectType::SoldierRecruitNumMaxPlus), ResultCode::ExceededSoldierTotalHoldCount);
}

// The reduction applies to the price of the whole order, not to each soldier. Besides gold, only
// the stone of the soldier's own type is charged: for a Rock soldier the Scissors and Paper
// amounts are 0. `count` is 64 bits wide so that the products are too.
Cost recruitCost(User& user, const DataSolder& soldier, int64_t count) {
  const auto price = [&](int each) { return reducedBy(user, WorldAffectType::SoldierRecruitCostMinus, each * count); };
  const auto stones = [&](Attribute attribute) {
    return soldier.soldierType == attribute ? price(soldier.recruitStone) : 0;
  };
  return {price(soldier.recruitGold), stones(Attribute::Scissors), stones(Attribute::Rock), stones(Attribute::Paper)};
}

Json::Value listSoldiers(User& user, const Args& /*args*/) {
  const auto troopRow = [&](const DataSolder& soldier) {
    const Troop& troop = user.store.get<Troop>(user.id, static_cast<DataId>(soldier.id));
    return row(troop.soldier, troop.held, troop.sent);
  };
  return row(rows(user.game.tables.all<DataSolder>(), troopRow), jobRecord(user));
}

Json::Value startRecruiting(User& user, const Args& args) {
  const DataId id = args.integer("soldier_uid");
  const int count = args.count("count");
  const auto& soldier = require(user.game.tables.probe<DataSolder>(id), ResultCode::NotFoundSoldier);
  require(soldier.needResearch == DataSolder::kNoResearch || researchLevel(user, soldier.needResearch) > 0,
          ResultCode::NotFoundResearch);
  // Comes before the start type is read, so a running job also bars recruiting at once.
  require(!user.jobs.find(JobKind::Recruiting), ResultCode::AlreadyRecruiting);
  requireRoom(user, count);

  const Cost cost = recruitCost(user, soldier, count);
  // The order is trained as a whole: 10 soldiers of 30 seconds each take 300 seconds before the
  // reduction, and all arrive at the end.
  const int seconds =
      reducedBy(user, WorldAffectType::SoldierRecruitSpeedPlus, int64_t{count} * soldier.recruitSeconds);
  if (startType(args) == StartType::AtOnce) {
    user.wallet.payAtOnce(seconds, cost);
    user.store.get<Troop>(user.id, id).held += count;
  } else {
    user.wallet.pay(cost);
    Job& job = user.jobs.start(JobKind::Recruiting, 0, seconds);
    // Both are needed later: `completeRecruiting` has only the job to tell it whom to add and how
    // many.
    job.subject = id;
    job.count = count;
  }
  // The ability is asked for after the troops have changed, so soldiers bought at once already
  // count in it.
  return row(joined(user.wallet.totals(Gem, Gold, RedStone, BlueStone, YellowStone), row(user.ability())),
             countRecord(user, id), jobRecord(user));
}

Json::Value completeRecruiting(User& user, const Args& args) {
  const FinishType how = finishType(args);
  const Job& job = require(user.jobs.find(JobKind::Recruiting), ResultCode::NotRecruitingSoldier);
  if (!user.jobs.finish(job, how)) refuse(ResultCode::NotEnoughTime, Status::Quiet, row(jobRecord(user)));
  // The room is not checked again, as it was when the job started. A cancelled job adds nobody.
  if (how != FinishType::Cancel) user.store.get<Troop>(user.id, job.subject).held += job.count;
  return row(row(user.wallet.amount(Gem), user.ability()), countRecord(user, job.subject));
}

void enlistFirstSoldiers(Game& /*game*/, const AccountCreated& created) {
  User& user = created.user;
  // A rival's number grows with its level: level 10 at 5 per level gives 50 of each first-tier
  // kind.
  const int each = user.profile.rival ? user.profile.level * user.game.balance("school.rivalSoldiersPerLevel").as<int>()
                                      : user.game.balance("school.firstSoldiers").as<int>();
  for (const DataSolder& soldier : user.game.tables.all<DataSolder>()) {
    if (soldier.soldierTier == 1) user.store.get<Troop>(user.id, static_cast<DataId>(soldier.id)).held = each;
  }
}

// Each soldier held adds the sum of its three points: 100 soldiers with 3, 2 and 1 add 600. A
// troop whose soldier is not in the tables adds nothing.
void addSoldierAbility(Game& /*game*/, AbilityQuery& query) {
  for (const Troop* troop : query.user.store.all<Troop>(query.user.id)) {
    const auto* soldier = query.user.game.tables.probe<DataSolder>(troop->soldier);
    if (soldier)
      query.total += troop->held * static_cast<int64_t>(soldier->hpPoint + soldier->atkPoint + soldier->defPoint);
  }
}

}  // namespace

void addRecruitRules(RuleBook& rules) {
  rules.command(CommandId::SoldierList, listSoldiers);
  rules.command(CommandId::SoldierRecruitStart, startRecruiting);
  rules.command(CommandId::SoldierRecruitComplete, completeRecruiting);
  rules.on<AccountCreated>(enlistFirstSoldiers);
  rules.on<AbilityQuery>(addSoldierAbility);
}

}  // namespace server
