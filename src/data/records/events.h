#pragma once

#include <cstdint>
#include <string>

#include "data/data_base.h"
#include "registry/reward_type.h"

/// The reward for one day of attendance: the row of all three attendance tables. The id is `group`.
struct DataAttendEvent : DataBase {
  bool ParsingStream(csv::istringstream& row);

  int32_t group = 0;  ///< The attendance cycle.
  int32_t day = 0;
  std::string icon;
  eReward rewardType{};
  int32_t rewardParam1 = 0;
  int32_t rewardParam2 = 0;
  int32_t count = 0;  ///< The amount to show: whichever of the two parameters holds it for this type.
};

struct DataMonthAttend : DataAttendEvent {
  static constexpr auto kTable = MultiTable::MonthAttend;
};

struct DataWeeklyAttend : DataAttendEvent {
  static constexpr auto kTable = MultiTable::WeeklyAttend;
};

struct DataWeeklyReward : DataAttendEvent {
  static constexpr auto kTable = MultiTable::WeeklyReward;
};

/// One reward for reaching a player level; the id is `level`.
struct DataLevelUpEvent : DataBase {
  static constexpr auto kTable = MultiTable::LevelUpEvent;
  bool ParsingStream(csv::istringstream& row);

  int32_t level = 0;
  int32_t levelEventValue2 = 0;
  int32_t levelEventValue3 = 0;
  int32_t levelEventValue4 = 0;
  std::string icon;  ///< Without extension.
  int32_t number = 0;
};
