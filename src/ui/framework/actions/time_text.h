#pragma once

#include <cstdint>
#include <string>

/// The two forms with hours run up to "24:59:59" before they turn to days.
enum class TimeForm {
  HoursOrDaysAndHours = 0,  ///< "01:30:00", "2d 07h"
  Minutes = 1,              ///< "90:00"
  HoursOrDays = 2,          ///< "01:30:00", "2d"
  Hours = 3,                ///< "48:00:00": never in days
};

/// A remaining time as every screen shows it. A negative one shows as none.
[[nodiscard]] std::string timeText(int64_t seconds, TimeForm form = TimeForm::HoursOrDaysAndHours);
