/*
 * Loads a panel whose two buttons just hide it, so it can be used again. `InitPopup` makes it
 * ready for that: it stops running actions, hides both winner marks and the battle button, and
 * shows the battle text.
 */
#include "world/map/labels/game_battle_result_ui.h"

bool GameBattleResultUI::init() {
  addCSS("ui/Popup/World_popup/World_battle_situation.csb");
  for (const auto* mark : {"node_atk_win", "node_def_win"}) setNodeVisible(mark, false);
  for (const auto* guild : {"text_atk_guild_name", "text_def_guild_name"}) setNodeVisible(guild, true);
  for (const auto* button : {"button_battle", "button_exit"}) addBtnFunc(button, &GameBattleResultUI::close);
  return true;
}

void GameBattleResultUI::InitPopup() {
  stopAllActions();
  for (const auto* outcome : {"node_atk_win", "node_def_win", "button_battle"}) setNodeVisible(outcome, false);
  setNodeVisible("text_battle_ing", true);
}
