/*
 * Keeps the jobs of one kind: insert stamps the list's kind on each, and removing or clearing
 * calls drop before letting go of it.
 */
#include "player/jobs/job_list.h"

#include <utility>

void JobList::insert(std::size_t index, engine::Ref<GlobalEvent> job) {
  job->kind = kind_;
  job->setSecondsLeft(0);
  jobs_.insert(jobs_.begin() + static_cast<std::ptrdiff_t>(index), std::move(job));
}

void JobList::remove(const GlobalEvent* job) {
  const auto found = std::ranges::find(jobs_, job, &engine::Ref<GlobalEvent>::get);
  if (found == jobs_.end()) return;
  (*found)->drop();
  jobs_.erase(found);
}

void JobList::clear() {
  // The list is already empty while the jobs are dropped.
  for (GlobalEvent* job : std::exchange(jobs_, {})) job->drop();
}

void JobList::run(int64_t now) {
  // Backwards, so that erasing does not shift unvisited jobs.
  for (std::size_t index = jobs_.size(); index-- > 0;) {
    if (jobs_[index]->completed) remove(jobs_[index]);
  }
  // By index, not by iterator: a job's end may add jobs and remove them.
  // NOLINTNEXTLINE(modernize-loop-convert)
  for (std::size_t index = 0; index < jobs_.size(); ++index) {
    GlobalEvent* job = jobs_[index];
    if (!job->completed && now >= job->endTime) job->EventRun();
  }
}
