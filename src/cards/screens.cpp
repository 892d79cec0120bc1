/*
 * Ties the card popups to the lobby: three are registered under a PopupId, while the two grade-up
 * results are stored as factories in fields of their own, one for characters and one for
 * equipment.
 */
#include "cards/screens.h"

#include "cards/book/game_illustrate_popup.h"
#include "cards/book/game_spine_illustrate_popup.h"
#include "cards/decks/game_deck_popup.h"
#include "cards/grade_up/lobby_advance_item_popup.h"
#include "cards/grade_up/lobby_advance_popup.h"
#include "ui/framework/lobby/lobby_screens.h"

void registerCardScreens(LobbyScreens& screens) {
  screens.addPopup<GameDeckPopup>(PopupId::Deck);
  screens.addPopup<GameIllustratePopup>(PopupId::Illustrate);
  screens.addPopup<GameSpineIllustratePopup>(PopupId::Illust);
  screens.characterGradeUp = LobbyScreens::factory<LobbyAdvancePopup>();
  screens.equipmentGradeUp = LobbyScreens::factory<LobbyAdvanceItemPopup>();
}
