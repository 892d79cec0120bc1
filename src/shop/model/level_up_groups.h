#pragma once

#include <vector>

struct DataLevelUpEvent;

/// The level-up rewards of one player level, in table order.
struct sLevelUpData {
  int level = 0;
  std::vector<const DataLevelUpEvent*> rows;
};

/// Every level that has level-up rewards, lowest first.
[[nodiscard]] std::vector<sLevelUpData> loadLevelUpGroups();

/// Whether the reward of that level may be claimed now: reached, and not taken yet.
[[nodiscard]] bool isLevelRewardOpen(int level);
/// Whether it was taken.
[[nodiscard]] bool isLevelRewardTaken(int level);
