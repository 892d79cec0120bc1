#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct DataAffect;
struct DataPlayerChemistry;

/// How far the player has come with one group of characters.
struct sChemiInfo {
  int level = 0;  ///< The lowest of `memberGrades`; 0 gives no bonus.
  const DataPlayerChemistry* row = nullptr;
  std::vector<int> memberGrades;  ///< The highest grade collected of each member; 0 for none.
};

/// The bonuses that characters earn when the player has collected their whole group.
class NChemistryMgr {
 public:
  static NChemistryMgr* getInstancePtr();

  /// Takes the levels from the collection book as it is now; later cards count from the next load on.
  void LoadData();
  void Clear() { groups_.clear(); }

  /// In the order of their rows' ids.
  [[nodiscard]] std::span<const sChemiInfo> groups() const { return groups_; }
  /// Sets `affect` to the sum of the character's bonuses.
  void GetChemiData(uint32_t characterId, DataAffect& affect) const;

 private:
  void LoadChemiData();

  std::vector<sChemiInfo> groups_;
};
