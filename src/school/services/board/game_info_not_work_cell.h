#pragma once

#include "school/services/board/game_info_list_cell.h"

/// The row of a section of the work-status board in which nothing is going on; its layout says it all.
class GameInfoNotWorkCell : public GameInfoListCell {
 public:
  bool init() override;
};
