/*
 * Works out the figures that a march popup displays: travel time, energy costs, affordable attacks
 * and the estimated haul. The functions keep no state of their own. They read the game's
 * constants, the player's record and the world bonuses afresh at each call, so a popup must ask
 * again once any of these has changed.
 */
#include "world/popups/commands/march_numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "common/game_static.h"
#include "data/string_table.h"
#include "net/connection/net_user_info.h"
#include "player/game_db_mgr.h"
#include "registry/world_affect.h"
#include "ui/framework/layer/base_layer.h"
#include "world/map/model/world_affect_manager.h"
#include "world/map/model/world_records.h"

namespace {

/// Where the tutorial's marches set out.
constexpr engine::Vec2 kTutorialHome{6, 8};
/// Monsters up to this level open one after another; beyond it all are open.
constexpr int kHighestGatedMonster = 15;
constexpr int kTopGrade = 6;

/// What one card carries, by resource kind (1, 2, any other) and grade.
constexpr std::array<std::array<int, kTopGrade>, 3> kCarried{{
    {12, 26, 58, 128, 281, 618},
    {1200, 2640, 5808, 12778, 28111, 61844},
    {60, 132, 290, 639, 1406, 3092},
}};

}  // namespace

std::string travelTimeText(int seconds) {
  if (seconds < 0) return "00:00";
  // Minutes are not carried over into hours: 3725 seconds read "62:05".
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

int travelSecondsFromHome(engine::Vec2 target) {
  const bool tutorial = BaseLayer::m_LayerState == LobbyView::TutoWorld;
  const engine::Vec2 home = tutorial ? kTutorialHome : ownAvata().tile;
  return static_cast<int>(static_cast<float>(GameStatic::WorldDistanceTime(home, target)));
}

std::string speedBonusText() {
  return fmt::format("{} {}%", localText("STRING_BONUS"),
                     static_cast<int>(worldBonus(WorldAffectType::WorldMoveSpeedPlus)));
}

int bossAttackCost(int level) {
  const auto& prices = NGameDbMgr::getInstancePtr()->constants().worldBossAttackEnergy;
  if (prices.empty()) return 0;
  // The level itself is the index, so entry 0 belongs to level 0 and to anything below it. With
  // three prices, level 7 reads entry 2.
  const size_t entry = std::min(static_cast<size_t>(std::max(level, 0)), prices.size() - 1);
  const float percent = 100 - worldBonus(WorldAffectType::RaidEnergyDecreasePlus);
  // A fraction is rounded up: a price of 25 under a bonus of 10 gives 90 * 25 * 0.01 = 22.5, shown
  // as 23.
  return static_cast<int>(std::ceil(percent * static_cast<float>(prices[entry]) * 0.01f));
}

int affordableAttacks(int64_t energy, int cost) {
  // This also keeps the division below from a zero divisor.
  if (cost <= 0) return 1;
  return static_cast<int>(std::max<int64_t>(energy, 0) / cost);
}

int monsterAttackCost(int level) {
  const auto& constants = NGameDbMgr::getInstancePtr()->constants();
  // Level 1 pays the base alone, and each level above it adds the same amount.
  return constants.worldMobAtkEnergy + (level - 1) * constants.worldMobAtkEnergyAdded;
}

int attackableMonsterLevel() {
  const int cleared = userInfo().highestMonsterLevel;
  // With 13 cleared the answer is 14; from 14 on it stays at 15.
  return cleared >= kHighestGatedMonster - 1 ? kHighestGatedMonster : cleared + 1;
}

int gatheringEstimate(int resourceKind, std::span<const int> grades) {
  const auto& row = kCarried[resourceKind == 1 ? 0 : resourceKind == 2 ? 1 : 2];
  int sum = 0;
  for (const int grade : grades) {
    // Grades below 1 add nothing. Kind 2 with grades 1, 3 and 9 gives 1200 + 5808 + 61844 = 68852.
    if (grade >= 1) sum += row[static_cast<size_t>(std::min(grade, kTopGrade) - 1)];
  }
  return sum;
}
