/*
 * Registers the four march popups under their ids, with separate classes for the player's own
 * march and for another school's.
 */
#include "world/popups/marches/screens.h"

#include "ui/framework/lobby/lobby_screens.h"
#include "world/popups/marches/game_move_info_popup.h"
#include "world/popups/marches/game_move_list_ui.h"
#include "world/popups/marches/game_world_move_popup.h"

void registerWorldMarchScreens(LobbyScreens& screens) {
  screens.addPopup<GameMoveListUI>(PopupId::MoveList);
  screens.addPopup<GameMoveInfoPopup>(PopupId::MoveInfo);
  screens.addPopup<GameWorldOtherMovePopup>(PopupId::WorldMove);
  screens.addPopup<GameWorldMoveMinePopup>(PopupId::WorldMoveMine);
}
