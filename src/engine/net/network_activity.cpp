/*
 * Keeps one shared count of exchanges in flight and lets a caller block until it falls to zero.
 * `settleNetwork` waits for that, starts a round trip on each registered source, which can raise
 * the count again, and then waits a second time. Both waits share one deadline, so the limit
 * covers the whole call.
 */
#include "engine/net/network_activity.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Activity {
  std::mutex mutex;
  std::condition_variable ended;
  int inFlight = 0;
  std::vector<const RoundTripSource*> sources;
};

// Never destroyed, since clients that are static themselves still report to it while the program exits.
Activity& activity() {
  static auto& instance = *new Activity;
  return instance;
}

bool waitUntilIdle(std::chrono::steady_clock::time_point deadline) {
  std::unique_lock lock{activity().mutex};
  return activity().ended.wait_until(lock, deadline, [] { return activity().inFlight == 0; });
}

}  // namespace

int exchangesInFlight() {
  const std::lock_guard lock{activity().mutex};
  return activity().inFlight;
}

bool settleNetwork(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  if (!waitUntilIdle(deadline)) return false;
  // The mutex is not held here, since `start` may create an `ExchangeInFlight`, whose constructor
  // locks it.
  for (const auto* source : activity().sources) source->start();
  return waitUntilIdle(deadline);
}

ExchangeInFlight::ExchangeInFlight() {
  const std::lock_guard lock{activity().mutex};
  ++activity().inFlight;
}

ExchangeInFlight::~ExchangeInFlight() {
  const std::lock_guard lock{activity().mutex};
  if (--activity().inFlight == 0) activity().ended.notify_all();
}

RoundTripSource::RoundTripSource(std::function<void()> start) : start_{std::move(start)} {
  activity().sources.push_back(this);
}

RoundTripSource::~RoundTripSource() {
  std::erase(activity().sources, this);
}

}  // namespace engine
