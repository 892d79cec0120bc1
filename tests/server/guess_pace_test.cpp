#include <gtest/gtest.h>

#include "server/frame/ticket.h"
#include "server/transport/guess_pace.h"

namespace server {
namespace {

using namespace std::chrono_literals;
using Clock = GuessPace::Clock;

/// How long each of `count` guesses at `target` made at `now` waits.
std::vector<Clock::duration> waits(GuessPace& pace, GuessPace::Target target, int count, Clock::time_point now) {
  std::vector<Clock::duration> waits;
  for (int guess = 0; guess < count; ++guess) {
    const auto due = pace.answerTime(target, now);
    waits.push_back(due ? *due - now : Clock::duration::max());
  }
  return waits;
}

TEST(GuessPace, AfterTheFreeGuessesEachTargetAndTheServerGoAtTheirOwnPace) {
  GuessPace pace;
  const Clock::time_point now{};
  const auto atOne = waits(pace, 1, GuessPace::kFreeGuesses + 2, now);
  EXPECT_EQ(atOne[GuessPace::kFreeGuesses - 1], 0s);
  EXPECT_EQ(atOne[GuessPace::kFreeGuesses], GuessPace::kTargetInterval);
  EXPECT_EQ(atOne[GuessPace::kFreeGuesses + 1], 2 * GuessPace::kTargetInterval);
  // Another target waits for the server alone, which has counted all twelve.
  EXPECT_EQ(waits(pace, 2, 1, now)[0], 3 * GuessPace::kServerInterval);
  // Later, what was counted has come back.
  const auto later = now + GuessPace::kFreeGuesses * GuessPace::kTargetInterval + 2s;
  EXPECT_EQ(waits(pace, 1, 1, later)[0], 0s);
}

TEST(GuessPace, AGuessThatWouldWaitTooLongIsRefusedAndNotCounted) {
  GuessPace pace;
  const Clock::time_point now{};
  const int fits = GuessPace::kFreeGuesses + static_cast<int>(GuessPace::kLongestWait / GuessPace::kTargetInterval);
  const auto atOne = waits(pace, 1, fits + 2, now);
  EXPECT_EQ(atOne[fits - 1], GuessPace::kLongestWait);
  EXPECT_EQ(atOne[fits], Clock::duration::max());
  EXPECT_EQ(atOne[fits + 1], Clock::duration::max());
  // The refused ones took no turn of the server's.
  const auto serverTurns = (fits - GuessPace::kFreeGuesses + 1) * GuessPace::kServerInterval;
  EXPECT_EQ(waits(pace, 2, 1, now)[0], serverTurns);
}

// Only the forms that the desktop draws now, from more numbers than can be tried, go unpaced; every other id is a
// guess.
TEST(GuessPace, ASignInIdIsAGuessUnlessItHasAFormTooLargeToTry) {
  for (const std::string_view id :
       {"1000000000000000000", "9223372036854775807", "desktop-0123456789abcdef0123456789abcdef",
        "desktop-0123456789abcdef" /* as older installs drew and keep them */}) {
    EXPECT_EQ(signInGuess(id), std::nullopt) << id;
  }
  for (const std::string_view id : {"123456789", "2000000042", "0123456789012345678", "12345678901234567890",
                                    "123456789012345678x", "desktop-0123456789abcde", "desktop-0123456789abcdef0",
                                    "desktop-0123456789ABCDEF0123456789abcdef", "device-0123456789abcdef", "Ann", ""}) {
    EXPECT_NE(signInGuess(id), std::nullopt) << id;
  }
}

}  // namespace
}  // namespace server
