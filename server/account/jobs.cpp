/*
 * Keeps a user's timed jobs as stored records with an end time. A job that is due stays stored
 * until `finish` is called; other rules learn of starts and ends through notices.
 */
#include "server/account/jobs.h"

#include "server/account/notices.h"
#include "server/account/user.h"
#include "server/frame/game.h"

namespace server {

Job* Jobs::find(JobKind kind, int slot) {
  return user_.store.find<Job>(user_.id, kind, slot);
}

std::vector<Job*> Jobs::all(JobKind kind) {
  return user_.store.all<Job>(user_.id, kind);
}

int Jobs::remaining(const Job& job) const {
  return user_.game.secondsUntil(job.end);
}

Json::Value Jobs::times(const Job& job) const {
  return row(job.period, remaining(job));
}

Job& Jobs::start(JobKind kind, int slot, int seconds) {
  Job& job = user_.store.add(Job{user_.id, kind, slot, seconds, user_.game.now + seconds});
  user_.game.notify(JobStarted{user_, job});
  return job;
}

void Jobs::shorten(Job& job, int seconds) const {
  // With 50 seconds left, a cut of 300 moves the end by only 50, and a negative cut moves nothing.
  job.end -= std::clamp(seconds, 0, remaining(job));
}

bool Jobs::finish(const Job& job, FinishType how) {
  const int freeSeconds =
      job.kind == JobKind::Recruiting ? 0 : user_.game.balance("account.freeFinishSeconds").as<int>();
  // `Cancel` passes both this check and the next, so it neither waits nor pays.
  if (how == FinishType::WhenDue && remaining(job) > freeSeconds) return false;
  if (how == FinishType::WithGems) user_.wallet.payAtOnce(remaining(job));
  user_.store.erase(job);
  user_.game.notify(JobEnded{user_, job});
  return true;
}

}  // namespace server
