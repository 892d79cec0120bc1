/*
 * Both functions turn the two tiles into layer positions through the map itself and measure
 * between those, so the result follows the layout of the layer and not the difference of tile
 * coordinates. The map is looked up from the screen first, and without one the result is an empty
 * optional.
 */
#include "world/popups/tiles/map_distance.h"

#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/model/world_records.h"
#include "world/map/screen/game_world_map.h"
#include "world/map/screen/game_world_tile_map.h"
#include "world/map/tutorial/game_tuto_tile_map.h"

namespace {

/// Layer units in one of the metres that the lists show.
constexpr float kUnitsPerMetre = 25.6f;

}  // namespace

std::optional<float> distanceFromSchool(const CGameUI& screen, engine::Vec2 tile) {
  const GameWorldTileMap* map = GameWorldMap::tileMapOf(screen);
  if (!map) return std::nullopt;
  return map->GetTileToPosTransPos(tile).distance(map->GetTileToPosTransPos(ownAvata().tile)) / kUnitsPerMetre;
}

std::optional<float> distanceOnTutorialMap(const CGameUI& screen, engine::Vec2 tile) {
  const LobbyLayer* lobby = LobbyLayer::of(screen);
  // A missing lobby and a view of another type both end as null here, so one check below covers
  // the two.
  const auto* map = lobby ? dynamic_cast<const GameTutoTileMap*>(lobby->GetLobbyLayerUI()) : nullptr;
  if (!map) return std::nullopt;
  return map->GetTileToPosTransPos(tile).distance(map->GetTileToPosTransPos(GameTutoTileMap::kHomeTile)) /
         kUnitsPerMetre;
}
