#include "server/transport/guess_pace.h"

#include <algorithm>

namespace server {
namespace {

/// When an answer counted against an allowance that is whole again at `refilled` may go out.
GuessPace::Clock::time_point dueAgainst(GuessPace::Clock::time_point refilled, GuessPace::Clock::duration interval,
                                        GuessPace::Clock::time_point now) {
  return std::max(now, std::max(refilled, now) - interval * (GuessPace::kFreeGuesses - 1));
}

}  // namespace

std::optional<GuessPace::Clock::time_point> GuessPace::answerTime(Target target, Clock::time_point now) {
  forgetRefilled(now);
  Refilled& forTarget = targets_.try_emplace(target, now).first->second;
  const Clock::time_point due =
      std::max(dueAgainst(server_, kServerInterval, now), dueAgainst(forTarget, kTargetInterval, now));
  if (due - now > kLongestWait) return std::nullopt;
  server_ = std::max(server_, now) + kServerInterval;
  forTarget = std::max(forTarget, now) + kTargetInterval;
  return due;
}

// A target whose allowance is whole is as one never guessed at, so the map holds only those guessed at lately.
void GuessPace::forgetRefilled(Clock::time_point now) {
  std::erase_if(targets_, [now](const auto& entry) { return entry.second <= now; });
}

}  // namespace server
