/*
 * Groups the level-up rows by player level, and answers from the user's level and ShopManager's
 * list whether a level's reward is open.
 */
#include "shop/model/level_up_groups.h"

#include <algorithm>
#include <ranges>

#include "data/normal_data_mgr.h"
#include "data/records/events.h"
#include "net/connection/net_user_info.h"
#include "player/shop/shop_manager.h"

std::vector<sLevelUpData> loadLevelUpGroups() {
  std::vector<sLevelUpData> groups;
  for (const DataLevelUpEvent& row : gameTables().all<DataLevelUpEvent>()) {
    auto group = std::ranges::find(groups, row.level, &sLevelUpData::level);
    // Inserting may move the vector's storage, so the search's iterator is replaced by the
    // returned one. The rows themselves are pointed to, not copied.
    if (group == groups.end()) group = groups.insert(groups.end(), {row.level, {}});
    group->rows.push_back(&row);
  }
  std::ranges::stable_sort(groups, std::less{}, &sLevelUpData::level);
  return groups;
}

bool isLevelRewardTaken(int level) {
  const std::vector<int>& taken = ShopManager::getInstancePtr()->levelRewardsTaken;
  return std::ranges::find(taken, level) != taken.end();
}

bool isLevelRewardOpen(int level) {
  return userInfo().level >= level && !isLevelRewardTaken(level);
}
