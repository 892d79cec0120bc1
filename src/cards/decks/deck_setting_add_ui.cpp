/*
 * Builds one list row of card widgets and hands cards and buttons through by column, which works
 * only after Start has filled cards_.
 */
#include "cards/decks/deck_setting_add_ui.h"

#include "cards/widgets/full/char_select_cards.h"

bool DeckSettingAddUI::init() {
  addCSS("ui/Popup/Lobby_popup/Management/Management_deck_list.csb");
  setContentSize(kSize);
  return true;
}

void DeckSettingAddUI::Start() {
  for (int column = 0; column < kColumns; ++column) {
    // The layout counts its holders from 1 and the code counts from 0, so column 0 goes into
    // "card_deck_1".
    Node* holder = get(fmt::format("card_deck_{}", column + 1));
    cards_[column] = addUI<GameDeckSettingCharCard>(holder, 1);
    cards_[column]->setPosition(holder->contentSize().center());
    cards_[column]->SetCharItem(nullptr);
  }
}

void DeckSettingAddUI::AddCharCard(GameItem* card, int column) {
  cards_[column]->SetCharItem(card);
}

engine::Button* DeckSettingAddUI::cardButton(int column) const {
  return cards_[column]->getCardFrameButton();
}
