/*
 * Converts local dates to seconds and reads the present time, both through the engine's clock.
 */
#include "common/util/calendar.h"

#include "engine/core/clock.h"

std::int64_t changeAbsTime(int year, int month, int day, int hour, int minute) {
  std::tm local{};
  // `std::tm` counts years from 1900.
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  return engine::Clock::instance().fromLocalTime(local);
}

std::int64_t getClock() {
  return engine::Clock::instance().now();
}
