#pragma once

#include <cstdint>

#include "data/reply.h"
#include "engine/scene/object.h"

/// The kinds of timed job, in the order in which they are run.
enum class JobKind {
  Day = 0,
  Energy = 1,
  WorldEnergy = 2,
  Training = 3,
  Practice = 4,
  JewelCombine = 5,
  FoodCook = 6,
  NpcLevelUp = 7,
  Warehouse = 8,
  Arbeit = 9,
  Recover = 10,
  Research = 11,
  March = 12,
  MusterMember = 13,  ///< Held by its muster or occupation.
  AttackMuster = 14,
  DefenceMuster = 15,
  Occupation = 16,
  Recommend = 17,
  Buff = 18,
  ArenaTicket = 19,
  GuildLevelUp = 20,
  GuildSkill = 21,
  SoldierRecruit = 22,
  Market = 23,
  GiftBox = 24,
};

inline constexpr int kJobKindCount = 25;

/// Something that runs against the server's clock, mirrored on the device's. GlobalGameEventMgr owns the jobs.
///
/// A plain pointer is good until the end of the frame; to keep a job for longer hold an `engine::Weak`, which reads
/// null once the job has been dropped.
class GlobalEvent : public engine::Object {
 public:
  static constexpr int kFreeFinishSeconds = 600;

  /// A job with at most this much left can be finished without paying: the above, and the account's own allowance.
  [[nodiscard]] static int freeFinishSeconds();

  /// What happens at the end; it is called on every pass for as long as the job is due and not `completed`.
  virtual void EventRun() { completed = true; }
  /// Whether the work is done and waits to be collected.
  [[nodiscard]] virtual bool IsComplete() const { return false; }
  [[nodiscard]] virtual bool IsFreeTime() const;
  /// The same, but only until the end time.
  [[nodiscard]] virtual bool IsFreeTimeAlarm() const;

  /// Negative once the end time has passed.
  [[nodiscard]] int secondsLeft() const;
  /// Moves the end to this many seconds from now.
  void setSecondsLeft(int seconds);
  void setTimes(int periodSeconds, int seconds);
  /// The same from two places of a row: the period, then the seconds left.
  void readTimes(Reply row, int place);

  /// For the owner, when it lets the job go.
  virtual void drop() { setRetired(true); }

  bool completed = false;  ///< It will be dropped by the next pass.
  JobKind kind{};
  int period = 0;  ///< The full length of this run, in seconds.
  int64_t endTime = 0;
};
