/*
 * Splits the fight's records into two sides and sorts the pointers in place, so that a rank is an
 * index into a side. collect has to run first, as it fills the sides, the maxima and the row
 * count; a later sortBy changes only the order. The records are not copied, so they must outlive
 * the ranking.
 */
#include "arena/battle/arena_statistics.h"

#include <algorithm>

namespace {

constexpr std::array kColumns = {StatisticsColumn::Dealt, StatisticsColumn::Taken, StatisticsColumn::Healed};

}  // namespace

float ArenaStatistics::valueOf(const sStageStatistics& record, Tab tab) {
  if (tab == Tab::All) {
    return record.get(StatisticsColumn::Dealt) + record.get(StatisticsColumn::Taken) +
           record.get(StatisticsColumn::Healed);
  }
  // Tab 0 is the sum and has no column, so Attack, tab 1, reads entry 0.
  return record.get(kColumns.at(static_cast<size_t>(tab) - 1));
}

void ArenaStatistics::collect(const std::map<InstanceId, sStageStatistics>& records) {
  mine_.clear();
  enemy_.clear();
  for (const auto& [id, record] : records) (record.playerSide ? mine_ : enemy_).push_back(&record);
  // Heal first and attack last, so that equal sums keep the order of the attack.
  for (const Tab tab : {Tab::Heal, Tab::Defence, Tab::Attack}) {
    float& maximum = maxima_.at(static_cast<size_t>(tab) - 1);
    sortBy(tab, &maximum);
    // Replaces a maximum of 0, as when nobody healed, because callers divide by it.
    if (maximum <= 0) maximum = 1;
  }
  rowCount_ = sortBy(Tab::All);
}

int ArenaStatistics::sortBy(Tab tab, float* maximum) {
  const auto before = [tab](const sStageStatistics* first, const sStageStatistics* second) {
    return valueOf(*first, tab) > valueOf(*second, tab);
  };
  std::ranges::stable_sort(mine_, before);
  std::ranges::stable_sort(enemy_, before);
  if (maximum) {
    // A side without records takes its maximum from the other.
    *maximum = 0;
    for (const Side* side : {&mine_, &enemy_}) {
      // The sides are already sorted in descending order, so the front record holds a side's
      // largest value.
      if (!side->empty()) *maximum = std::max(*maximum, valueOf(*side->front(), tab));
    }
  }
  return static_cast<int>(std::max(mine_.size(), enemy_.size()));
}

const sStageStatistics* ArenaStatistics::at(bool mine, int rank) const {
  const Side& records = side(mine);
  return rank >= 0 && rank < std::ssize(records) ? records[rank] : nullptr;
}
