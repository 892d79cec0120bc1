/*
 * Runs the replay of a battle between players on the school field.
 */
#include "battle/flow/replay/game_battle_mode.h"

#include "battle/flow/field_layers.h"
#include "battle/flow/replay/game_battle_manager.h"

bool GameBattleMode::init() {
  GameMode::init();
  assembleShow(*fieldLayers().school(), std::make_unique<GameBattleManager>(*this));
  return true;
}

void GameBattleMode::InitGamePos(float scale) {
  constexpr float kMargin = 100;
  constexpr float kRoomOffScreen = 300;
  setMovementBox(scale, kMargin, kRoomOffScreen);
}

void GameBattleMode::Start() {
  // A battle that does not load leaves the layer unstarted and its battle time unset, so nothing
  // below may run first.
  if (!loadBattle()) return;
  layer().LayerGameStart();
  layer().SetBattleTime(static_cast<int>(GamePlayManager::g_cfBattleTime));
}
