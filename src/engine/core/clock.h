#pragma once

#include <chrono>
#include <cstdint>
#include <ctime>
#include <mutex>
#include <optional>
#include <string>

namespace engine {

/// Wall time and the local calendar, for the game and the embedded server alike. Usable from any thread.
///
/// It follows the system's time and zone until a test takes it over.
class Clock {
 public:
  static Clock& instance();

  /// Since the Unix epoch.
  [[nodiscard]] int64_t now() const;
  [[nodiscard]] int64_t nowMilliseconds() const;

  [[nodiscard]] std::tm localTime(int64_t unixSeconds) const;
  [[nodiscard]] std::tm localNow() const { return localTime(now()); }
  /// The inverse of `localTime`. Fields out of range carry over, and the daylight-saving field is ignored.
  [[nodiscard]] int64_t fromLocalTime(std::tm local) const;
  /// Local time in a `strftime` pattern.
  [[nodiscard]] std::string format(int64_t unixSeconds, const char* pattern) const;

  /// Stops the clock at this time; only `advance` moves it from then on.
  void freezeAt(int64_t unixSeconds);
  /// Moves a frozen or a running clock.
  void advance(std::chrono::microseconds amount);
  /// Replaces the system's zone by a fixed distance east of UTC.
  void setUtcOffset(std::chrono::seconds offset);
  /// Back to the system's time and zone.
  void reset();

 private:
  [[nodiscard]] std::optional<std::chrono::seconds> utcOffset() const;

  mutable std::mutex mutex_;
  std::optional<std::chrono::microseconds> frozenAt_;
  std::chrono::microseconds shift_{0};
  std::optional<std::chrono::seconds> utcOffset_;
};

}  // namespace engine
