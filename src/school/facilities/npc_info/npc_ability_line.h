#pragma once

#include <span>
#include <string>

/// What one of the three ability lines of a member of staff's information shows. Every field is written afresh for
/// each member, so nothing of the one shown before stays.
struct NpcAbilityLine {
  static constexpr int kMaxLevel = 25;

  /// Line `index` (from 0) for the member's abilities at `level`. A line past the abilities is empty, with no icon.
  /// One whose ability has no row at the level, or whose row has no kind of bonus, shows the icon and no values.
  [[nodiscard]] static NpcAbilityLine of(std::span<const int> abilities, int index, int level);

  std::string name;
  std::string now;
  std::string next;
  bool icon = false;
  bool arrow = false;
};
