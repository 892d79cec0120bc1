/*
 * Switches one layout between a check and a price through `show`, which sets all three nodes each
 * time, so neither look lingers.
 */
#include "cards/widgets/base/game_check_mark.h"

bool GameCheckMark::init() {
  addCSS("ui/Public/Public_deck_Check.csb");
  show(false, false);
  return true;
}

void GameCheckMark::SetCheck() {
  show(true, false);
}

void GameCheckMark::SetMoney(int amount) {
  show(false, true);
  setTextMoney("number_money", amount);
}

void GameCheckMark::show(bool check, bool price) {
  setNodeVisible("Check", check);
  setNodeVisible("money", price);
  setNodeVisible("number_money", price);
}
