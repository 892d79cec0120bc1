#include "support/city_map.h"

#include "server/account/user.h"
#include "server/world/city.h"
#include "support/player.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_records.h"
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

engine::Vec2 addNeighbour(Player& player, const Account& account) {
  const engine::Vec2 home = ownAvata().tile;
  engine::Vec2 tile;
  player.addPlayer(account).edit([&](server::User& user) {
    const server::Tile near = server::freeTileNear(user.game, {static_cast<int>(home.x), static_cast<int>(home.y)}, 2);
    server::placeSchool(user, near);
    tile = {static_cast<float>(near.x), static_cast<float>(near.y)};
  });
  return tile;
}
