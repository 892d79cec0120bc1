/*
 * Passes tasks from any thread to the caller of `runPosted`, through one mailbox whose mutex
 * guards both the tasks and the count of pending work. Posting and changes of the count wake
 * `waitForPendingWork`. A worker has to post before its `PendingWork` goes, or a waiter could see
 * a count of zero and no task yet.
 */
#include "engine/core/game_thread.h"

#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace engine::game_thread {
namespace {

struct Mailbox {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::function<void()>> tasks;
  int pendingWork = 0;
};

Mailbox& mailbox() {
  // Never destroyed: a worker may still post while the program exits.
  static auto* box = new Mailbox;
  return *box;
}

std::vector<std::function<void()>> takeTasks() {
  const std::lock_guard lock(mailbox().mutex);
  return std::exchange(mailbox().tasks, {});
}

void addPendingWork(int count) {
  const std::lock_guard lock(mailbox().mutex);
  mailbox().pendingWork += count;
  mailbox().changed.notify_all();
}

}  // namespace

void post(std::function<void()> task) {
  const std::lock_guard lock(mailbox().mutex);
  mailbox().tasks.push_back(std::move(task));
  mailbox().changed.notify_all();
}

void runPosted() {
  // Tasks run with the mutex released, as one that posts would otherwise lock it twice.
  for (const auto& task : takeTasks()) task();
}

void discardPosted() {
  takeTasks();
}

PendingWork::PendingWork() {
  addPendingWork(1);
}

PendingWork::~PendingWork() {
  addPendingWork(-1);
}

bool waitForPendingWork(std::chrono::milliseconds limit) {
  Mailbox& box = mailbox();
  std::unique_lock lock(box.mutex);
  return box.changed.wait_for(lock, limit, [&] { return box.pendingWork == 0 || !box.tasks.empty(); });
}

}  // namespace engine::game_thread
