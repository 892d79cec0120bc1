#pragma once

/// The job board's slots open with the level of its member of staff.
namespace part_time {

inline constexpr int kSlotCount = 6;
/// The job board's staff level at most.
inline constexpr int kMaxStaffLevel = 25;
/// The staff bonus whose amount at a level is the number of slots open.
inline constexpr int kSlotBonusKey = 56;

/// The first staff level whose slot bonus opens this slot (index from 0); 0 when none does, and the slot is open from
/// the start.
[[nodiscard]] int openLevel(int slot);
/// Whether the slot still shows its lock at this staff level.
[[nodiscard]] inline bool isLocked(int openLevel, int staffLevel) {
  return openLevel > staffLevel;
}

}  // namespace part_time
