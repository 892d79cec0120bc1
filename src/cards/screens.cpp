#include "cards/screens.h"

#include "cards/decks/game_deck_popup.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerCardScreens(LobbyScreens& screens) {
  screens.addPopup<GameDeckPopup>(PopupId::Deck);
}
