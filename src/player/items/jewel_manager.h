#pragma once

#include <array>
#include <map>

#include "data/reply.h"
#include "registry/ids.h"

struct DataJewelTable;

/// One type of jewel, and how many the player holds.
struct JewelItem {
  /// Those that are not set in the jewel deck, and so can be sold or combined.
  [[nodiscard]] int GetCheckCount() const;

  const DataJewelTable* data = nullptr;
  DataId id = 0;  ///< Kind x 1000 + level.
  int count = 0;
};

/// The player's jewels. Reach it through `ItemManager::jewels`.
class JewelManager {
 public:
  static constexpr int kKindCount = 6;
  static constexpr int kLevelCount = 6;
  /// By [kind - 1][level - 1]; null where the table has no row.
  using Grid = std::array<std::array<JewelItem*, kLevelCount>, kKindCount>;

  JewelManager() { Init(); }
  JewelManager(const JewelManager&) = delete;
  JewelManager& operator=(const JewelManager&) = delete;

  /// Starts again with none of each type.
  void Init();

  /// Sets a count from [jewel, count]; false when the row is too short.
  bool LoadJewel(Reply row);
  /// Adds to a count from [jewel, count]; false when the row is too short. See `m_bCombineResult`.
  bool AddJewel(Reply row);

  /// Null for an id that the table lacks.
  [[nodiscard]] JewelItem* FindJewelItem(DataId id);
  [[nodiscard]] const JewelItem* FindJewelItem(DataId id) const;
  /// Every type, also those outside the grid.
  [[nodiscard]] const std::map<DataId, JewelItem>& all() const { return m_JewelMap; }
  [[nodiscard]] const Grid& grid() const { return m_JewelGrid; }

  /// Whether the player holds the materials of this jewel's recipe.
  [[nodiscard]] bool IsMaterial(const DataJewelTable& recipe) const;
  /// The first jewel that could be combined now, or null.
  [[nodiscard]] const DataJewelTable* FindUseCombine() const;

  /// The next `AddJewel` is the result of a combination: it is announced, and counts for the quests.
  bool m_bCombineResult = false;

 private:
  void MakeJewel();

  std::map<DataId, JewelItem> m_JewelMap;
  Grid m_JewelGrid{};
};
