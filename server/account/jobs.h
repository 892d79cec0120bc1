#pragma once

#include <json/value.h>

#include <vector>

#include "registry/ids.h"
#include "server/frame/game_time.h"
#include "server/store/record.h"

namespace server {

class User;

/// The numbers are stored. The first five are also those of the guild's requests for help.
enum class JobKind {
  Training = 0,
  Recovery = 1,
  Practice = 2,
  NpcLevelUp = 3,
  Research = 4,
  JewelCombine = 5,
  Cooking = 6,
  Warehouse = 7,
  PartTimeLevelUp = 8,
  Recruiting = 9,
};

/// The "type" of a command that starts a job.
enum class StartType { Timed = 1, AtOnce = 2 };
/// The "type" of a command that ends one.
enum class FinishType { Cancel = 0, WhenDue = 1, WithGems = 2 };

/// Work that takes time and that the player ends with a command. All kinds share this record, so that speed-ups and
/// the guild's help can shorten any of them.
struct Job {
  UserId user = 0;
  JobKind kind{};
  /// Tells jobs of one kind apart: a slot, a staff member, or 0.
  int slot = 0;
  int period = 0;
  Time end = 0;
  /// What is worked on (a card, a recipe, a soldier) and how many; theirs to use who start the job.
  int subject = 0;
  int count = 0;

  SERVER_TABLE("jobs", user, kind, slot);
  SERVER_FIELDS(period, end, subject, count);
};

/// A user's running jobs.
class Jobs {
 public:
  explicit Jobs(User& user) : user_{user} {}

  [[nodiscard]] Job* find(JobKind kind, int slot = 0);
  [[nodiscard]] std::vector<Job*> all(JobKind kind);
  [[nodiscard]] int remaining(const Job& job) const;
  /// [period, remaining seconds]
  [[nodiscard]] Json::Value times(const Job& job) const;

  /// The slot must be free.
  Job& start(JobKind kind, int slot, int seconds);
  void shorten(Job& job, int seconds) const;
  /// Ends a job, which can still be read afterwards, and tells of `JobEnded`. `WithGems` pays for the remaining time.
  /// `WhenDue` needs the job to be over or, except for recruiting, within its free last minutes: otherwise this
  /// returns false and changes nothing.
  [[nodiscard]] bool finish(const Job& job, FinishType how);

 private:
  User& user_;
};

}  // namespace server
