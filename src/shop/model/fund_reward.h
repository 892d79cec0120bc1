#pragma once

#include <string>

struct DataFundPackage;

/// What a fund step's reward looks like: a picture (empty for none) and a count, -1 when its row is missing.
struct sFundRewardLook {
  std::string picture;
  int count = 0;
};

[[nodiscard]] sFundRewardLook fundRewardLook(const DataFundPackage& step);
