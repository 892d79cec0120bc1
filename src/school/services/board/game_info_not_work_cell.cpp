/*
 * Loads the row's layout; the text is fixed, so nothing is bound.
 */
#include "school/services/board/game_info_not_work_cell.h"

bool GameInfoNotWorkCell::init() {
  addCSS("ui/Public/Info_board/Info_board_list_3.csb", SCREEN_RANGE{0});
  return true;
}
