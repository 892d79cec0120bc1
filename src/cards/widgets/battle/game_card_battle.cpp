/*
 * Fills a battle card from its `GameItem` and that item's row. `take` has to come first: it
 * remembers the row that the setters read, and its false result ends the fill for null.
 */
#include "cards/widgets/battle/game_card_battle.h"

#include "player/cards/game_item.h"

bool GameCardBattle::init() {
  loadLayout("ui/Public/Card/Char_battle_frame.csb", Binding::Direct);
  return true;
}

void GameCardBattle::SetGameItem(GameItem* card) {
  if (!take(card)) return;
  showPortrait(*row());
  SetRareGrade(row()->rarity);
  SetAttribute(row()->attribute);
  SetGrade(card->m_nGrade);
  SetLevel(card->GetLevel());
  SetBattlePoint(card->m_fBattlePoint);
  SetBlackShow(false);
}

void GameCardBattle::SetBattlePoint(float battlePoint) {
  battlePoint_ = battlePoint;
  setTextMoney("num_battle_point", static_cast<int64_t>(battlePoint));
}
