#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>

namespace server {

/// Spaces out the answers that rest on what a caller may guess, such as a session or a sign-in id, however many
/// connections the guesses come over. Each thing guessed at, and the whole server, has an allowance: a few answers at
/// once, then one each interval. Hits and misses count alike, so that a guesser who sends many at once learns no faster
/// from which answers come quickly.
class GuessPace {
 public:
  using Clock = std::chrono::steady_clock;
  /// What is guessed at, such as a user whose session it is; the caller gives the numbers their meaning.
  using Target = uint64_t;

  /// Answers that go out at once, for one target and for the server.
  static constexpr int kFreeGuesses = 10;
  /// After those, one answer each interval: for one target, and for all of them together.
  static constexpr std::chrono::milliseconds kTargetInterval{1000};
  static constexpr std::chrono::milliseconds kServerInterval{100};
  /// An answer that would wait longer is not given, nor counted: the connection is cut instead.
  static constexpr std::chrono::seconds kLongestWait{30};

  /// When the answer to a guess at `target` may go out, counting it; nothing when it would wait past the longest wait.
  [[nodiscard]] std::optional<Clock::time_point> answerTime(Target target, Clock::time_point now);

 private:
  /// When the allowance is whole again: one interval past the last answer that it has counted, or earlier.
  using Refilled = Clock::time_point;

  void forgetRefilled(Clock::time_point now);

  Refilled server_{};
  std::map<Target, Refilled> targets_;
};

}  // namespace server
