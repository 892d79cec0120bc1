/*
 * Splits seconds into the parts that the chosen form prints.
 */
#include "ui/framework/actions/time_text.h"

#include <fmt/format.h>

#include <algorithm>

std::string timeText(int64_t seconds, TimeForm form) {
  seconds = std::max<int64_t>(seconds, 0);
  const int64_t minutes = seconds / 60;
  const int64_t hours = minutes / 60;
  if (form == TimeForm::Minutes) return fmt::format("{:02}:{:02}", minutes, seconds % 60);
  // 89999 seconds are still "24:59:59"; 90000 make 25 hours and fall through to the day forms, as
  // "1d 01h" or "1d".
  if (hours <= 24 || form == TimeForm::Hours)
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes % 60, seconds % 60);
  if (form == TimeForm::HoursOrDaysAndHours) return fmt::format("{}d {:02}h", hours / 24, hours % 24);
  return fmt::format("{}d", hours / 24);
}
