#pragma once

#include <array>

class GameItem;

/// True when the first card goes before the second.
using CardOrder = bool (*)(const GameItem*, const GameItem*);

/// The orders of card lists. Sort with `GameInventory::SortItemList`.
struct Char_CardSlot_Sort {
  /// By battle point, rarity, level and experience.
  static bool SortBattlePointDesc(const GameItem* a, const GameItem* b);
  static bool SortBattlePointAsc(const GameItem* a, const GameItem* b);
  /// By grade, level, battle point and experience. The higher battle point goes first in both directions.
  static bool SortGradeDesc(const GameItem* a, const GameItem* b);
  static bool SortGradeAsc(const GameItem* a, const GameItem* b);
  /// By level, grade, battle point and experience.
  static bool SortLevelDesc(const GameItem* a, const GameItem* b);
  static bool SortLevelAsc(const GameItem* a, const GameItem* b);
  /// By rarity, level, battle point and experience.
  static bool SortRatingDesc(const GameItem* a, const GameItem* b);
  static bool SortRatingAsc(const GameItem* a, const GameItem* b);
  /// By the number of the state, lowest first: ready cards lead.
  static bool SortPublicStateDesc(const GameItem* a, const GameItem* b);

  /// The orders that the sort menus offer, by the menu's key.
  static constexpr std::array<CardOrder, 4> kDescending{SortBattlePointDesc, SortGradeDesc, SortLevelDesc,
                                                        SortRatingDesc};
  static constexpr std::array<CardOrder, 4> kAscending{SortBattlePointAsc, SortGradeAsc, SortLevelAsc, SortRatingAsc};
  /// The menu's order for a key from 0 (battle point) to 3 (rarity); a key outside them is held to the nearest.
  [[nodiscard]] static CardOrder byKey(int key, bool descending);

  /// While set, new cards go first in every order but `SortLevelDesc` and `SortPublicStateDesc`.
  static inline bool m_bNewCheck = false;
};
