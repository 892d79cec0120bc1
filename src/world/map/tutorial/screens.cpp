/*
 * Makes the tutorial's map available to the lobby as its TutoWorld view.
 */
#include "world/map/tutorial/screens.h"

#include "ui/framework/lobby/lobby_screens.h"
#include "world/map/tutorial/game_tuto_tile_map.h"

void registerWorldTutorialScreens(LobbyScreens& screens) {
  screens.addView<GameTutoTileMap>(LobbyView::TutoWorld);
}
