/*
 * Turns positional rows into shop records, with seconds left counted from getClock() into end
 * times.
 */
#include "player/shop/shop_records.h"

#include "common/util/calendar.h"

void sLevelShopInfo::Passing(Reply row) {
  row.readInto(level, id, picture, minutes);
}

void sShopTimeData::Passing(Reply row) {
  row.readInto(id, totalSeconds);
  // With 90 seconds left at clock 1000, the offer ends at 1090.
  endTime = getClock() + row[2].as<int>();
}

void sShopMonthGoods::Passing(Reply row) {
  row.readInto(id, active, daysLeft, rewardFlag);
  remainingSeconds = row[4].as<int>();
  endTime = getClock() + remainingSeconds;
}

void sShopPackageGoods::Passing(Reply row) {
  row.readInto(id, date);
}

void sShopFundGoods::Passing(Reply row) {
  row.readInto(id, step, dayCount, date);
  // Appends, so the record must be fresh: a second pass would double both lists.
  for (const Reply taken : row[4]) {
    takenSteps.push_back(taken[0].as<int>());
    takenTexts.push_back(taken[1].as<std::string>());
  }
}
