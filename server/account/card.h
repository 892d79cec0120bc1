#pragma once

#include <json/value.h>

#include <utility>
#include <vector>

#include "data/records/cards.h"
#include "registry/ids.h"
#include "server/store/record.h"

class TableSet;

namespace server {

enum class CardState { Ready = 1, Marching = 2, Training = 3, Injured = 4, Recovering = 5 };

/// False for the rows of enemies, soldiers and staff.
[[nodiscard]] inline bool canBeOwned(const DataItem& item) {
  return item.itemValue3 == 1;
}

/// A character or a piece of equipment. Its id is unique among all users.
struct Card {
  CardId id = 0;
  UserId owner = 0;
  DataId dataId = 0;
  CardKind kind = CardKind::Character;
  int grade = 1;
  int level = 1;
  int exp = 0;
  int reinforce = 0;
  int reinforceExp = 0;
  CardState state = CardState::Ready;
  bool locked = false;

  /// Characters: four levels of four bits each.
  int skillLevels = 0;
  /// Equipment: the character that wears it, or 0, and in which slot.
  CardId wearer = 0;
  int slot = 0;
  /// Equipment: the extra stats, with their values for one grade.
  std::vector<std::pair<AFFECT_TYPE, float>> affects;

  /// How many equipment slots a character has open.
  [[nodiscard]] int tier() const;
  /// A rough measure of strength, without worn equipment.
  [[nodiscard]] int64_t power(const TableSet& tables) const;

  /// The row of the inventory lists, which differs by kind.
  [[nodiscard]] Json::Value inventoryRow() const;
  /// The extra stats as every row carries them: [stat, value at this grade].
  [[nodiscard]] Json::Value affectRows() const;

  SERVER_TABLE("cards", id);
  SERVER_FIELDS(owner, dataId, kind, grade, level, exp, reinforce, reinforceExp, state, locked, skillLevels, wearer,
                slot, affects);
  SERVER_INDEXES("owner, kind");
};

}  // namespace server
