/*
 * Compares stages with the player's progress in the chosen mode, and adds up a chapter's stars.
 */
#include "battle/screens/selection/chapter_progress.h"

#include <algorithm>

#include "common/game_static.h"
#include "player/game_db_mgr.h"

StageLock getCheckStage(int chapter, int index) {
  const StageId next = NGameDbMgr::getInstancePtr()->chapter.nextStage(GameStatic::m_nStageMode);
  // Raises a next stage of 0, or any below the first, to the first stage.
  const StageId current = std::max(next, GameStatic::ConvertStage(0, 1));
  // Stage numbers count from 1, so index 4 is stage 5.
  const StageId stage = GameStatic::ConvertStage(chapter, index + 1);
  if (stage == current) return StageLock::Current;
  return stage < current ? StageLock::Open : StageLock::Locked;
}

int chapterStars(int chapter) {
  int stars = 0;
  for (int number = 1; number <= kStagesInChapter; ++number) {
    stars += NGameDbMgr::getInstancePtr()->chapter.clearOf(GameStatic::ConvertStage(chapter, number)).grade;
  }
  return stars;
}
