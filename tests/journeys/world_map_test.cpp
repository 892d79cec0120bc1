#include <gmock/gmock.h>

#include "support/player.h"
#include "ui/framework/layer/base_layer.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_obj_mgr.h"
#include "world/map/screen/game_world_map.h"
#include "world/map/screen/game_world_tile_map.h"

using namespace engine;

namespace {

constexpr auto kViewChange = 2.5s;

GameWorldTileMap& openMap(Player& player) {
  player.tap("button_world");
  player.run(kViewChange);
  player.settle();
  auto* lobby = dynamic_cast<LobbyLayer*>(&player.layer());
  auto* view = lobby ? dynamic_cast<GameWorldMap*>(lobby->GetLobbyLayerUI()) : nullptr;
  if (!view || !view->tileMap()) throw DriverError("the world map is not shown");
  return *view->tileMap();
}

}  // namespace

TEST(World, TheMapOpensFromTheLobbyAndLeadsBackToTheSchool) {
  Player player{Account::afterTutorial()};
  GameWorldTileMap& map = openMap(player);
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::World);
  EXPECT_EQ(map.centerTile(), ownAvata().tile);
  EXPECT_NE(NWorldObjMgr::getInstancePtr()->FindWorldObject(ownAvata().tile), nullptr);
  player.screenshot("world_map");
  player.tap("button_lobby");
  player.run(kViewChange);
  player.settle();
  EXPECT_EQ(BaseLayer::m_LayerState, LobbyView::School);
}
