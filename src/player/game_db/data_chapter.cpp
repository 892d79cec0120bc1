/*
 * Keeps the best grade of each cleared stage in one map for each mode, and works out from these
 * records which stages are open. GameStatic translates between a stage id and its mode, chapter
 * and number, and the mode picks the map.
 */
#include "player/game_db/data_chapter.h"

#include <algorithm>

#include "common/game_static.h"

namespace {

constexpr int kNormal = 0;
constexpr int kHard = 1;
constexpr int kStagesInChapter = 10;

bool isMode(int mode) {
  return mode == kNormal || mode == kHard;
}

}  // namespace

bool DataChapter::Init() {
  clears_ = {};
  LoadClintDB();
  return true;
}

void DataChapter::LoadClintDB() {
  playStage = GameStatic::ConvertStage(GameStatic::m_nStageMode == kNormal ? kNormal : kHard, 0, 1);
}

void DataChapter::SetClearGrade(StageId stage, int grade) {
  const int mode = GameStatic::StagePassing(stage).mode;
  if (!isMode(mode)) return;
  StageClear& record = clears_[static_cast<std::size_t>(mode)][stage];
  // With 3 stars on record, a later clear with 2 leaves the 3.
  record = {.cleared = true, .grade = std::max(record.grade, grade)};
}

StageClear DataChapter::clearOf(StageId stage) const {
  for (const auto& records : clears_) {
    if (const auto found = records.find(stage); found != records.end()) return found->second;
  }
  return {};
}

StageId DataChapter::nextStage(int mode) const {
  if (!isMode(mode)) return 0;
  const auto& records = clears_[static_cast<std::size_t>(mode)];
  return records.empty() ? 0 : records.rbegin()->first + 1;
}

bool DataChapter::IsStageOpen(StageId stage) const {
  const StagePlace place = GameStatic::StagePassing(stage);
  const bool isFirst = place.chapter == 0 && place.stage == 1;
  if (!isFirst && !clearOf(stage - 1).cleared) return false;
  // A hard stage must pass the test above and this one: stage 10 of the same chapter, cleared in
  // normal mode.
  return place.mode == kNormal || clearOf(GameStatic::ConvertStage(kNormal, place.chapter, kStagesInChapter)).cleared;
}
