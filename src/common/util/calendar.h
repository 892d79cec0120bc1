#pragma once

#include <cstdint>

/// The seconds since 1970 of a local time. Months count from 1.
[[nodiscard]] std::int64_t changeAbsTime(int year, int month, int day, int hour = 0, int minute = 0);

/// The present, in seconds since 1970.
[[nodiscard]] std::int64_t getClock();

/// The whole hours of a duration, and the whole minutes left over.
[[nodiscard]] constexpr int timehour(int seconds) {
  return seconds / 3600;
}
[[nodiscard]] constexpr int timeminute(int seconds) {
  return seconds % 3600 / 60;
}
