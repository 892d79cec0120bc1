#pragma once

#include <map>
#include <span>
#include <vector>

#include "player/cards/card_list.h"
#include "registry/ids.h"

struct DataSetItem;

/// Worn pieces of one set, no two of the same type.
struct sBinderGrade {
  int grade = 0;  ///< Of the first piece; the others may differ.
  CardList pieces;
};

/// One set among the pieces that a character wears. With n pieces it earns the first n - 1 bonuses of the set.
struct sSetBinder {
  const DataSetItem* set = nullptr;
  sBinderGrade group;
};

/// Knows the set of each type of equipment, and groups worn pieces by it.
class SetItemBinder {
 public:
  SetItemBinder() { Init(); }

  /// Indexes the set table. A type that two sets list belongs to the later one.
  void Init();
  /// Null for equipment of no set.
  [[nodiscard]] const DataSetItem* setOf(DataId equipment) const;
  /// The sets among these pieces, in the order of their first pieces. Pieces that are not held are skipped.
  [[nodiscard]] std::vector<sSetBinder> FindSetItem(std::span<const CardId> worn) const;

 private:
  static void InputSetBinder(GameItem& piece, const DataSetItem& set, std::vector<sSetBinder>& binders);
  static void BinderGrade(GameItem& piece, sSetBinder& binder);

  std::map<DataId, const DataSetItem*> m_SetMap;
};
