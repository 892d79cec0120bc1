#include "world/map/screens.h"

#include "ui/framework/lobby/lobby_screens.h"
#include "world/map/screen/game_world_map.h"

void registerWorldMapScreens(LobbyScreens& screens) {
  screens.addView<GameWorldMap>(LobbyView::World);
}
