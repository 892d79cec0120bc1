/*
 * Fills one row of a card list with five card widgets, which `Start` makes and hides, so `SetData`
 * gives null until `Start` has run.
 */
#include "management/worldskill/game_player_info_character_cell.h"

#include <fmt/format.h>

#include "cards/book/game_illustrate_card.h"

bool GamePlayerInfoCharacterCell::init() {
  addCSS("ui/Popup/Lobby_popup/Playerinfo/Playerinfo_worldskill_right_list.csb");
  return true;
}

void GamePlayerInfoCharacterCell::Start() {
  for (int index = 0; index < kCardCount; ++index) {
    // The layout counts its nodes from 1 and the array from 0, so index 0 goes into "node_card_1".
    cards_[index] = addUI<GameWorldSkillCharListCard>(get(fmt::format("node_card_{}", index + 1)));
    if (cards_[index]) cards_[index]->setVisible(false);
  }
}

GameWorldSkillCharListCard* GamePlayerInfoCharacterCell::SetData(int index, GameItem* card) {
  if (index < 0 || index >= kCardCount || !cards_[index]) return nullptr;
  cards_[index]->SetCharItem(card);
  return cards_[index];
}
