#pragma once

#include "data/records/affect.h"

struct DataNpcWorldAffect;

/// The player's world bonuses, by source and in total. Nothing follows its source by itself: whoever changes one calls
/// an update.
class WorldAffectManager {
 public:
  static WorldAffectManager* getInstancePtr();

  /// As of the last `AddWorldAffect`.
  [[nodiscard]] const WorldAffect& total() const { return total_; }

  /// Recomputes every source but the buffs, and then the total.
  void UpdateWorldAffect();
  /// Recomputes the buffs, and leaves the total alone.
  void UpdateConsumeAffect();
  /// Sums the sources up.
  void AddWorldAffect();

  /// What a bonus of the staff gives at a level, or null.
  [[nodiscard]] static const DataNpcWorldAffect* GetNpcWorldAffect(int id, int level);

 private:
  void UpdateNpcAffect();
  void UpdateReseachAffect();
  void UpdateGuildAffect();
  void UpdateHeroAffect();
  void UpdateJewelAffect();

  WorldAffect consumables_;
  WorldAffect staff_;
  WorldAffect research_;
  WorldAffect guild_;
  WorldAffect heroes_;
  WorldAffect jewels_;
  WorldAffect total_;
};

/// The player's total of one bonus.
[[nodiscard]] inline float worldBonus(WorldAffectType kind) {
  return WorldAffectManager::getInstancePtr()->total().get(kind);
}
