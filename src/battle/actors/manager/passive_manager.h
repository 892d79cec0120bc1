#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "battle/actors/fighter/fighter_types.h"
#include "data/records/affect.h"

struct DataPassive;
struct DataPlayerPassive;

/// Sums, for each side of a battle, the passive skills that act on it, and hands the sums to its fighters.
/// A character's passive id is its row's `groupId`; 0 has none. Reach it through `CharacterManager::passives`.
class PassiveManager {
 public:
  /// Forgets the fighters' passives. The player's stay.
  void Init();

  /// Appends the rows of a passive, and says whether it has any.
  static bool GetPassiveData(uint32_t passiveId, std::vector<const DataPassive*>& rows);
  /// Its first or its second skill; null when it has no such row.
  [[nodiscard]] static const DataPassive* GetPassiveData(uint32_t passiveId, bool first);
  [[nodiscard]] static const DataPlayerPassive* GetPlayerPassive(uint32_t passiveNo);

  /// A fighter joins: its passives come into force, and it gets its side's.
  void CharInsertPassive(Character& character);
  /// A fighter dies: its passive ends, also for others who brought the same one.
  void CharRemovePassive(Character& character);
  /// Gives a fighter its side's sum.
  void CharPassive(Character& character);

  /// Sums the passives that the player has learned; for the start of a stage.
  void MakePlayerPassive();
  void CharInsertPlayerPassive(Character& character);

 private:
  struct sPassiveValue {
    AFFECT_TYPE kind;
    float value;
  };

  struct SideSums {
    std::multimap<uint32_t, sPassiveValue> entries;  ///< By passive id.
    bool changed = false;
    DataAffect total;
    DataAffect playerPassives;
  };

  [[nodiscard]] SideSums& sumsOf(FighterSide side) { return side == FighterSide::Player ? players_ : enemies_; }
  void PassiveAdd(Character& character, std::span<const DataPassive> rows);
  void handOutChanges(const Character& except);
  static void PassiveCharactersUpdate(const Character& except, const CharacterList& characters,
                                      const DataAffect& total);

  SideSums players_;
  SideSums enemies_;
};
