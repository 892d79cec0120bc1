/*
 * Runs the part-time jobs in a player's slots: a shift takes its time, its pay is collected by a
 * command, and a job can be raised level by level. The slot's row holds the job, its level and the
 * current shift, while a level-up is a separate timed `Job` under the slot's number. As long as
 * that exists, quitting, collecting and a second level-up are refused. The state sent to the
 * client is not stored but worked out from these two and the clock.
 */
#include "data/records/school.h"
#include "data/table_set.h"
#include "server/school/school_rules.h"

namespace server {
namespace {

using enum eCashType;

// These numbers go out in `slotRecord`, so changing one changes what the client receives.
enum class SlotState { Working = 1, PayDue = 2, LevellingUp = 3, LevelUpDue = 4 };

/// A slot with a part-time job in it. A new shift starts after each pay and each level-up.
struct PartTimeSlot {
  UserId user = 0;
  int slot = 0;
  int job = 0;
  int level = 1;
  // The length fixed when the shift began; a bonus gained later does not shorten a shift that is
  // running.
  int shiftSeconds = 0;
  Time shiftEnd = 0;

  SERVER_TABLE("part_time_slots", user, slot);
  SERVER_FIELDS(job, level, shiftSeconds, shiftEnd);
};

// Refuses when the table has no such job at this level. `takeJob` relies on this, by way of
// `startShift`, to turn down an unknown job number.
const DataArbeit& jobRow(User& user, const PartTimeSlot& slot) {
  return require(user.game.tables.probeLevel<DataArbeit>(slot.job, slot.level), ResultCode::NotFoundArbeit);
}

Job* levelUpOf(User& user, const PartTimeSlot& slot) {
  return user.jobs.find(JobKind::PartTimeLevelUp, slot.slot);
}

/// The slot that the command names, which must hold the job that it names.
PartTimeSlot& slotOf(User& user, const Args& args) {
  auto& slot = require(user.store.find<PartTimeSlot>(user.id, args.integer("slot")), ResultCode::NotFoundArbeit);
  require(slot.job == args.integer("auid"), ResultCode::NotFoundArbeit);
  return slot;
}

// Reads the slot's level, so a new level must be set before the call. A duration of 30 minutes is
// 1800 seconds before the reduction.
void startShift(User& user, PartTimeSlot& slot) {
  slot.shiftSeconds =
      reducedBy(user, WorldAffectType::ArbeitSpeedPlus, int64_t{jobRow(user, slot).duration} * kSecondsPerMinute);
  slot.shiftEnd = user.game.now + slot.shiftSeconds;
}

Json::Value slotRecord(User& user, const PartTimeSlot& slot) {
  const auto head = row(slot.slot, slot.job, slot.level);
  // Looked at first, because the row still holds the end of the shift that the level-up
  // interrupted.
  if (const Job* levelUp = levelUpOf(user, slot)) {
    const auto state = user.jobs.remaining(*levelUp) > 0 ? SlotState::LevellingUp : SlotState::LevelUpDue;
    return joined(joined(head, row(state)), user.jobs.times(*levelUp));
  }
  const int remaining = user.game.secondsUntil(slot.shiftEnd);
  return joined(head, row(remaining > 0 ? SlotState::Working : SlotState::PayDue, slot.shiftSeconds, remaining));
}

Json::Value listSlots(User& user, const Args& /*args*/) {
  return row(rows(user.store.all<PartTimeSlot>(user.id), [&](const auto& slot) { return slotRecord(user, slot); }));
}

Json::Value takeJob(User& user, const Args& args) {
  const int index = args.integer("slot", 0);
  // Slots count from 0: a bonus of 2 opens slots 0 and 1.
  require(index < user.bonus(WorldAffectType::ArbeitSlotPlus), ResultCode::NotOpenArbeit);
  require(!user.store.find<PartTimeSlot>(user.id, index), ResultCode::AlreadyOpenArbeit);
  auto& slot = user.store.add(PartTimeSlot{.user = user.id, .slot = index, .job = args.integer("auid")});
  startShift(user, slot);
  return row(slotRecord(user, slot));
}

Json::Value quitJob(User& user, const Args& args) {
  const PartTimeSlot& slot = slotOf(user, args);
  // The level-up is found by slot number alone, so one left behind would pass to the next job in
  // this slot.
  require(!levelUpOf(user, slot), ResultCode::LvUpArbeit);
  user.store.erase(slot);
  return row(slot.slot);
}

Json::Value collectPay(User& user, const Args& args) {
  PartTimeSlot& slot = slotOf(user, args);
  require(!levelUpOf(user, slot), ResultCode::LvUpArbeit);
  require(slot.shiftEnd <= user.game.now, ResultCode::NotEnoughTime);
  const DataArbeit& job = jobRow(user, slot);
  // The bonus is a percentage and the fraction is dropped: 55 with a bonus of 10 pays 60.
  const auto pay = static_cast<int>(job.rewardAmount * (100 + user.bonus(WorldAffectType::ArbeitRewardPlus)) / 100);
  user.wallet.add(resourceOfKind(job.resourceKind), pay);
  // Counted from now, not from the end of the last shift, so the time that pay lay uncollected
  // earns nothing.
  startShift(user, slot);
  return row(user.wallet.totals(Gold, RedStone, BlueStone, YellowStone), slotRecord(user, slot),
             row(job.resourceKind, pay));
}

Json::Value startLevelUp(User& user, const Args& args) {
  const PartTimeSlot& slot = slotOf(user, args);
  require(!levelUpOf(user, slot), ResultCode::LvUpArbeit);
  // Pay that is due must be collected first, since the shift that starts after the level-up
  // overwrites `shiftEnd`.
  require(slot.shiftEnd > user.game.now, ResultCode::RewardArbeit);
  // With staff at level 3, a job may go from 2 to 3 but no further, even if the table has a level
  // 4.
  require(slot.level < staffLevel(user, SchoolNpc::Arbeit) &&
              user.game.tables.probeLevel<DataArbeit>(slot.job, slot.level + 1),
          ResultCode::ArbeitLvMax);
  // Price and time come from the row of the level being left, not the one being reached.
  const DataArbeit& job = jobRow(user, slot);
  user.wallet.pay(resourceOfKind(job.resourceKind), job.costAmount);
  user.jobs.start(JobKind::PartTimeLevelUp, slot.slot, job.levelUpMinutes() * kSecondsPerMinute);
  return row(user.wallet.totals(Gem, Gold, RedStone, BlueStone, YellowStone), slotRecord(user, slot));
}

Json::Value completeLevelUp(User& user, const Args& args) {
  PartTimeSlot& slot = slotOf(user, args);
  const FinishType how = finishType(args);
  // Two refusals in one: the inner for a slot without a level-up, the outer for one that cannot be
  // finished yet.
  require(user.jobs.finish(require(levelUpOf(user, slot), ResultCode::NotLvUpArbeit), how), ResultCode::NotEnoughTime);
  // Raised before `startShift`, so that the new shift has the new level's duration. A cancelled
  // level-up keeps the level but also begins a whole new shift.
  if (how != FinishType::Cancel) gainLevelUpExp(user, ++slot.level);
  startShift(user, slot);
  return row(joined(row(user.wallet.amount(Gem), user.ability()), levelBlock(user)), slotRecord(user, slot));
}

}  // namespace

void addPartTimeRules(RuleBook& rules) {
  rules.command(CommandId::NpcArbeitList, listSlots);
  rules.command(CommandId::NpcArbeitEquip, takeJob);
  rules.command(CommandId::NpcArbeitUnequip, quitJob);
  rules.command(CommandId::NpcArbeitReward, collectPay);
  rules.command(CommandId::NpcArbeitLvUpStart, startLevelUp);
  rules.command(CommandId::NpcArbeitLvUpComplete, completeLevelUp);
}

}  // namespace server
