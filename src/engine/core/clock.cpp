/*
 * Answers what time it is, from the system or a frozen value plus a shift, and converts to and
 * from local time. The mutex is not recursive, so methods that hold it do not call others that
 * take it.
 */
#include "engine/core/clock.h"

#include <array>

namespace engine {

using namespace std::chrono;

Clock& Clock::instance() {
  static Clock clock;
  return clock;
}

int64_t Clock::now() const {
  return floor<seconds>(milliseconds(nowMilliseconds())).count();
}

int64_t Clock::nowMilliseconds() const {
  const std::lock_guard lock(mutex_);
  const microseconds base = frozenAt_.value_or(floor<microseconds>(system_clock::now().time_since_epoch()));
  // Rounds down even before 1970: -1500 microseconds gives -2 milliseconds, not -1.
  return floor<milliseconds>(base + shift_).count();
}

std::tm Clock::localTime(int64_t unixSeconds) const {
  std::tm local{};
  if (const auto offset = utcOffset()) {
    // With an offset of 3600, second 0 is read as 3600 in UTC, which shows 01:00.
    const std::time_t shifted = unixSeconds + offset->count();
    gmtime_r(&shifted, &local);
    local.tm_gmtoff = offset->count();
  } else {
    const std::time_t time = unixSeconds;
    localtime_r(&time, &local);
  }
  return local;
}

int64_t Clock::fromLocalTime(std::tm local) const {
  if (const auto offset = utcOffset()) return timegm(&local) - offset->count();
  // Lets the system work out whether daylight saving applies on that date.
  local.tm_isdst = -1;
  return std::mktime(&local);
}

std::string Clock::format(int64_t unixSeconds, const char* pattern) const {
  const std::tm local = localTime(unixSeconds);
  std::array<char, 256> text{};
  // `strftime` returns 0 when the text does not fit, which gives an empty string.
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &local)};
}

void Clock::freezeAt(int64_t unixSeconds) {
  const std::lock_guard lock(mutex_);
  frozenAt_ = seconds(unixSeconds);
  // Earlier shifts are dropped, so the clock reads exactly the given time.
  shift_ = {};
}

void Clock::advance(microseconds amount) {
  const std::lock_guard lock(mutex_);
  shift_ += amount;
}

void Clock::setUtcOffset(seconds offset) {
  const std::lock_guard lock(mutex_);
  utcOffset_ = offset;
}

void Clock::reset() {
  const std::lock_guard lock(mutex_);
  frozenAt_.reset();
  shift_ = {};
  utcOffset_.reset();
}

std::optional<seconds> Clock::utcOffset() const {
  const std::lock_guard lock(mutex_);
  return utcOffset_;
}

}  // namespace engine
