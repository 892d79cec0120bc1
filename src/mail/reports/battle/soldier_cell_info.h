#pragma once

#include <string>
#include <string_view>

#include "events/payload.h"
#include "registry/ids.h"

/// One line of the soldier breakdown, kept as its values in a byte stream until its cell is filled.
struct SoldierCellInfo {
  enum class Type { Title = 0, Attribute = 1, Player = 2, Soldier = 3 };

  [[nodiscard]] static SoldierCellInfo title(std::string_view text);
  [[nodiscard]] static SoldierCellInfo attribute(int rock, int scissors, int paper);
  [[nodiscard]] static SoldierCellInfo player(std::string_view name, bool ownSide);
  [[nodiscard]] static SoldierCellInfo soldier(DataId id, int count, int lost);

  [[nodiscard]] simple::mem_istream reader() const { return simple::mem_istream{values}; }

  Type type = Type::Title;
  simple::mem_ostream values;
};
