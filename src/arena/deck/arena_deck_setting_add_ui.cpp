/*
 * Builds one list row of four card widgets once in Start, then refills them through AddCharCard
 * whenever the row shows other cards.
 */
#include "arena/deck/arena_deck_setting_add_ui.h"

#include <fmt/format.h>

#include "arena/model/arena_manager.h"
#include "battle/actors/manager/character_manager.h"
#include "cards/widgets/full/char_select_cards.h"
#include "data/records/character.h"
#include "player/cards/game_item.h"

bool ArenaDeckSettingAddUI::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_deck_list.csb");
  // The deck list gives its table the same kSize for the cells, so the two must stay equal.
  setContentSize(kSize);
  return true;
}

void ArenaDeckSettingAddUI::Start() {
  for (int column = 0; column < kColumns; ++column) {
    engine::Node* holder = get(fmt::format("card_deck_{}", column + 1));
    // Holder names count from 1, so column 0 sits in card_deck_1. A missing holder leaves a null
    // widget, which AddCharCard skips.
    if (!holder) continue;
    cards_[column] = addUI<GameArenaDeckSettingCharCard>(holder, 1);
    cards_[column]->setPosition(holder->contentSize().center());
    cards_[column]->SetCharItem(nullptr);
  }
}

void ArenaDeckSettingAddUI::AddCharCard(GameItem* card, int column, bool dimmed) {
  GameArenaDeckSettingCharCard* widget = cards_.at(column);
  if (!widget) return;
  widget->SetCharItem(card);
  if (!card) return;
  const DataCharacter* row = CharacterManager::getInstancePtr()->GetData(static_cast<uint32_t>(card->dataId()));
  // Both marks are set on each refill, false included, since the widget may still carry those of
  // its previous card.
  widget->SetZodiac(row && ArenaManager::getInstancePtr()->isZodiac(row->zodiacId));
  widget->SetBlackShow(dimmed);
}
