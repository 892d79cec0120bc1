#include "support/city_map.h"

#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/screen/game_world_map.h"

GameWorldTileMap& openCityMap(Player& player) {
  player.tap("button_world");
  player.run(kViewChange);
  player.settle();
  auto* lobby = dynamic_cast<LobbyLayer*>(&player.layer());
  auto* view = lobby ? dynamic_cast<GameWorldMap*>(lobby->GetLobbyLayerUI()) : nullptr;
  if (!view || !view->tileMap()) throw DriverError("the world map is not shown");
  return *view->tileMap();
}
