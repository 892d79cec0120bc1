/*
 * Makes a tile ring with the lobby's registered maker and hangs it on a map's node; a made screen
 * that is no ring is dropped before it is started or added.
 */
#include "world/map/screen/world_tile_ring.h"

#include "ui/framework/lobby/lobby_screens.h"
#include "world/map/screen/game_world_tile_map.h"

engine::Ref<CGameUI> attachTileRing(BaseLayer* owner, engine::Node& parent, GameWorldTileMap* map) {
  const auto& factory = lobbyScreens().tileRing;
  if (!factory || !owner) return nullptr;
  auto ring = LobbyScreens::make(factory, *owner);
  auto* role = dynamic_cast<WorldTileRing*>(ring.get());
  if (!role) return nullptr;
  ring->Start();
  ring->setVisible(false);
  role->SetTileMap(map);
  parent.addChild(ring, GameWorldTileMap::kRingZ);
  return ring;
}
