#pragma once

#include <array>
#include <map>
#include <vector>

#include "battle/actors/manager/character_manager.h"

/// Both sides of an arena fight, ranked by what their fighters did. The records belong to the character manager and
/// last until it clears the stage.
class ArenaStatistics {
 public:
  /// 0 ranks by the sum of the three columns, 1 to 3 by one column each.
  enum class Tab { All = 0, Attack = 1, Defence = 2, Heal = 3 };
  using Side = std::vector<const sStageStatistics*>;

  /// Takes both sides in the manager's order, finds the maxima of the columns and ranks them by the sum.
  void collect(const std::map<InstanceId, sStageStatistics>& records);
  /// Ranks both sides again, stably; gives the larger side's count and the larger first value.
  int sortBy(Tab tab, float* maximum = nullptr);

  [[nodiscard]] const Side& side(bool mine) const { return mine ? mine_ : enemy_; }
  /// Never below 1, so that a bar never divides by 0.
  [[nodiscard]] float maximum(StatisticsColumn column) const { return maxima_.at(toIndex(column)); }
  [[nodiscard]] const std::array<float, 3>& maxima() const { return maxima_; }
  [[nodiscard]] int rowCount() const { return rowCount_; }
  /// The record at that rank of one side; null past its end.
  [[nodiscard]] const sStageStatistics* at(bool mine, int rank) const;

  [[nodiscard]] static float valueOf(const sStageStatistics& record, Tab tab);

 private:
  Side mine_;
  Side enemy_;
  std::array<float, 3> maxima_{1, 1, 1};
  int rowCount_ = 0;
};
