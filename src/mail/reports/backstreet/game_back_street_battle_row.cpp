/*
 * Loads a row's layout and gives the row the size of "img_size", if the layout has one.
 */
#include "mail/reports/backstreet/game_back_street_battle_row.h"

void GameBackStreetBattleRow::loadRow(std::string_view layout) {
  addCSS(layout);
  if (const engine::Node* size = get("img_size")) setContentSize(size->contentSize());
}
