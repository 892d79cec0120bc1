#pragma once

#include <chrono>
#include <functional>

/// The way from other threads back to the game.
namespace engine::game_thread {

/// Queues a task for the start of the next frame; tasks run in order, and never inside this call. Any thread.
void post(std::function<void()> task);

/// Runs the tasks queued so far; those that they post wait for the next call. The director calls this every frame.
void runPosted();
void discardPosted();

/// Held for as long as another thread works on something that it will post, such as a request or a picture. A test on
/// a stepped clock waits for such work, so that its outcome does not depend on the speed of the machine.
class PendingWork {
 public:
  PendingWork();
  PendingWork(const PendingWork&) : PendingWork() {}
  PendingWork& operator=(const PendingWork&) = default;
  ~PendingWork();
};

/// Blocks until no work is pending or a task is queued; false when `limit` of real time passes first.
bool waitForPendingWork(std::chrono::milliseconds limit);

}  // namespace engine::game_thread
