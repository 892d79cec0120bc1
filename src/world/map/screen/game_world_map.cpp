/*
 * Hosts the city map in the lobby and gives other screens a way to it. `Start` starts the tile map
 * before adding it. The pulse scales this node, not the tile map, so the player's zoom is left
 * alone. The static lookups go from a screen to its lobby and on to the main view.
 */
#include "world/map/screen/game_world_map.h"

#include "engine/scene/ref.h"
#include "events/layer_event_mgr.h"
#include "ui/framework/actions/motion_actions.h"
#include "ui/framework/lobby/lobby_layer.h"
#include "world/map/screen/game_world_tile_map.h"

namespace {

constexpr engine::Vec2 kScreenCorner{-640, -360};
constexpr int kTileMapZ = 1;
constexpr float kPulseSeconds = 0.3f;
constexpr float kPulseScale = 1.1f;
constexpr int kPulses = 4;

}  // namespace

void GameWorldMap::UiEvent() {
  onEvent(EventId::SelectedMarchArrived, &GameWorldMap::BattleZoomInout);
}

void GameWorldMap::Start() {
  LayerEventMgr::RunBgm("bgm_world");
  // The city goes on into a narrow window's bands, as it does beyond the frame's sides.
  ownerLayer()->SetBandPicture(std::nullopt);
  const auto tileMap = CGameUI::CreateUI<GameWorldTileMap>(ownerLayer());
  if (!tileMap) return;
  tileMap->Start();
  tileMap->setPosition(kScreenCorner);
  addChild(tileMap, kTileMapZ);
  tileMap_ = tileMap.get();
}

void GameWorldMap::BattleZoomInout() {
  stopAllActions();
  // A pulse cut short may have left a scale between 1 and 1.1, from which the new one would
  // otherwise set out.
  setScale(1);
  runAction(engine::make<ScaleAction>(kPulseSeconds, 1.0f, kPulseScale, kPulses));
}

GameWorldMap* GameWorldMap::of(const CGameUI& screen) {
  const auto* lobby = LobbyLayer::of(screen);
  return lobby ? dynamic_cast<GameWorldMap*>(lobby->GetLobbyLayerUI()) : nullptr;
}

GameWorldTileMap* GameWorldMap::tileMapOf(const CGameUI& screen) {
  auto* view = of(screen);
  return view ? view->tileMap() : nullptr;
}
