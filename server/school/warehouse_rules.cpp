#include "data/records/school.h"
#include "data/table_set.h"
#include "server/school/school_rules.h"

namespace server {
namespace {

/// One for each kind of resource.
constexpr int kSafeCount = 4;

struct Warehouse {
  UserId user = 0;
  std::vector<int> levels = std::vector<int>(kSafeCount, 1);

  SERVER_TABLE("warehouses", user);
  SERVER_FIELDS(levels);
};

int& safeLevel(User& user, int kind) {
  return user.store.get<Warehouse>(user.id).levels.at(kind);
}

const DataNpcBellTuri& safeRow(User& user, int level) {
  return require(user.game.tables.probe<DataNpcBellTuri>(level), ResultCode::NotFoundWarehouse);
}

int kindOf(const Args& args) {
  return args.integer("wtype", 0, kSafeCount - 1);
}

Json::Value safeRecord(User& user, int kind) {
  return joined(row(kind, safeLevel(user, kind)), jobState(user, user.jobs.find(JobKind::Warehouse, kind)));
}

Json::Value listSafes(User& user, const Args& /*args*/) {
  return row(rows(std::views::iota(0, kSafeCount), [&](int kind) { return safeRecord(user, kind); }));
}

Json::Value startLevelUp(User& user, const Args& args) {
  using enum eCashType;
  const int kind = kindOf(args);
  const int level = safeLevel(user, kind);
  require(!user.jobs.find(JobKind::Warehouse, kind), ResultCode::WorkingWarehouse);
  require(level < staffLevel(user, SchoolNpc::Warehouse) && user.game.tables.probe<DataNpcBellTuri>(level + 1),
          ResultCode::WareHouseLvMax);

  const DataNpcBellTuri& step = safeRow(user, level);
  const eCashType resource = resourceOfKind(kind);
  user.wallet.pay(resource, resource == Gold ? step.upgradeGold : step.upgradeStone);
  user.jobs.start(JobKind::Warehouse, kind, step.upgradeMinutes * kSecondsPerMinute);
  return row(user.wallet.totals(Gold, RedStone, BlueStone, YellowStone), safeRecord(user, kind));
}

Json::Value completeLevelUp(User& user, const Args& args) {
  const int kind = kindOf(args);
  const FinishType how = finishType(args);
  const Job& job = require(user.jobs.find(JobKind::Warehouse, kind), ResultCode::NotWorkingWarehouse);
  require(user.jobs.finish(job, how), ResultCode::NotEnoughTime);
  if (how != FinishType::Cancel) gainLevelUpExp(user, ++safeLevel(user, kind));
  return row(joined(levelBlock(user), user.wallet.totals(eCashType::Gem)), safeRecord(user, kind));
}

}  // namespace

Cost safeAmounts(User& user) {
  const auto safe = [&](int kind) -> const auto& {
    return safeRow(user, safeLevel(user, kind));
  };
  return {safe(0).capacityGold, safe(1).capacityRed, safe(2).capacityBlue, safe(3).capacityYellow};
}

void addWarehouseRules(RuleBook& rules) {
  rules.command(CommandId::NpcWarehouseList, listSafes, Access::UserIdOnly);
  rules.command(CommandId::NpcWarehouseLvUpStart, startLevelUp);
  rules.command(CommandId::NpcWarehouseLvUpComplete, completeLevelUp);
}

}  // namespace server
