#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/reply.h"

/// An offer that reaching a level opens for a while.
struct sLevelShopInfo {
  /// Reads the fields in their order.
  void Passing(Reply row);

  int level = 0;
  int id = 0;
  std::string picture;
  int minutes = 0;
};

/// Such an offer, opened.
struct sShopTimeData {
  /// Reads [id, total seconds, seconds left].
  void Passing(Reply row);

  int id = 0;
  int totalSeconds = 0;
  int64_t endTime = 0;
};

struct sShopMonthGoods {
  /// Reads [id, active, days left, reward flag, seconds left].
  void Passing(Reply row);

  int id = 0;
  int active = 0;
  int daysLeft = 0;
  int rewardFlag = 0;
  int64_t remainingSeconds = 0;  ///< When it was read or bought.
  int64_t endTime = 0;
};

struct sShopPackageGoods {
  /// Reads [id, date].
  void Passing(Reply row);

  int id = 0;
  int64_t purchaseTime = 0;  ///< On the server's clock; 0 when it comes from the list, which gives `date`.
  std::string date;
};

using sShopBundleGoods = sShopPackageGoods;

struct sShopFundGoods {
  /// Reads [id, step, day count, date, [[condition, text], ...]].
  void Passing(Reply row);

  int id = 0;
  int step = 0;  ///< The `fundLevel` of its row.
  int dayCount = 0;
  int64_t purchaseTime = 0;  ///< On the server's clock; 0 when it comes from the list, which gives `date`.
  std::string date;
  std::vector<int> takenSteps;  ///< The `stepCondition` of each reward taken.
  std::vector<std::string> takenTexts;
};

struct Attendance {
  int count = 0;
  int64_t lastTime = 0;
  bool todayOpen = false;  ///< The last attendance was on an earlier day.
};

enum class FirstPurchase { None = 0, RewardWaiting = 1, RewardTaken = 2 };
