/*
 * Finds where an ingredient comes from by reading the boss reward rows, which tie a monster and
 * its level to what it leaves. Search results are narrowed to the closest suitable monster, while
 * the lowest level is taken from the whole table, whether or not such a monster is near.
 */
#include "school/facilities/cooking/ingredient_source.h"

#include "common/game_static.h"
#include "data/normal_data_mgr.h"
#include "data/records/world.h"
#include "data/table_set.h"
#include "registry/reward_type.h"

namespace {

bool givesIngredient(const DataBossReward& reward, int ingredient) {
  return reward.rewardType == eReward::FoodIngredients && static_cast<int>(reward.rewardParam1) == ingredient;
}

}  // namespace

bool leavesIngredient(int monster, int level, int ingredient) {
  if (monster <= 0) return false;
  for (const DataBossReward& reward : gameTables().GetMultData<DataBossReward>(static_cast<RowId>(monster))) {
    // The level must match exactly: a reward listed for level 5 says nothing about the same
    // monster at level 6.
    if (reward.bossLevel == level && givesIngredient(reward, ingredient)) return true;
  }
  return false;
}

std::optional<WorldSearchData> nearestIngredientSource(int ingredient, std::span<const WorldSearchData> monsters,
                                                       int reach, engine::Vec2 home) {
  std::optional<WorldSearchData> nearest;
  double nearestTime = 0;
  for (const WorldSearchData& monster : monsters) {
    if (monster.level > reach || !leavesIngredient(monster.dataId, monster.level, ingredient)) continue;
    const double time = GameStatic::WorldDistanceTime(home, monster.tile);
    // Strictly less, so the earlier of two equals stays: times of 30, 20 and 20 choose the second.
    if (!nearest || time < nearestTime) {
      nearest = monster;
      nearestTime = time;
    }
  }
  return nearest;
}

std::optional<int> lowestIngredientLevel(int ingredient) {
  std::optional<int> lowest;
  for (const DataBossReward& reward : gameTables().all<DataBossReward>()) {
    if (givesIngredient(reward, ingredient) && (!lowest || reward.bossLevel < *lowest)) lowest = reward.bossLevel;
  }
  return lowest;
}
