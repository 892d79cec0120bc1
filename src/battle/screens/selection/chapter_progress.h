#pragma once

inline constexpr int kChapterCount = 10;
inline constexpr int kStagesInChapter = 10;
inline constexpr int kStarsInStage = 3;

/// Where a stage stands in the player's way through a mode.
enum class StageLock { Locked = 0, Open = 1, Current = 2 };

// Both look at the chosen mode. Chapters and indexes count from 0.

/// The first stage is current while nothing is cleared.
[[nodiscard]] StageLock getCheckStage(int chapter, int index);
/// The sum of the best grades.
[[nodiscard]] int chapterStars(int chapter);
