#pragma once

#include <array>
#include <map>

#include "registry/ids.h"

struct StageClear {
  bool cleared = false;
  int grade = 0;  ///< The most stars won.
};

/// The stages that the player has cleared, in the normal mode (0) and the hard one (1).
class DataChapter {
 public:
  /// Forgets every clear.
  bool Init();
  /// Makes the first stage of the chosen mode the stage to play.
  void LoadClintDB();
  /// Records a clear, keeping the better grade. A stage of neither mode is ignored.
  void SetClearGrade(StageId stage, int grade);

  /// Not cleared and without stars when there is no record.
  [[nodiscard]] StageClear clearOf(StageId stage) const;
  /// The highest cleared stage of a mode, plus one; 0 while none is cleared.
  [[nodiscard]] StageId nextStage(int mode) const;
  /// A stage opens with the one before it; a hard one also needs its normal chapter finished.
  [[nodiscard]] bool IsStageOpen(StageId stage) const;

  StageId playStage = 0;  ///< The stage to play.

 private:
  std::array<std::map<StageId, StageClear>, 2> clears_;
};
