/*
 * Runs the raid replay on the raid field, and starts the layer only once the battle has loaded.
 */
#include "battle/flow/replay/game_raid_mode.h"

#include "battle/flow/field_layers.h"
#include "battle/flow/replay/game_raid_manager.h"

bool GameRaidMode::init() {
  GameMode::init();
  assembleShow(*fieldLayers().raid(), std::make_unique<GameRaidManager>(*this));
  return true;
}

void GameRaidMode::Start() {
  if (loadBattle()) layer().LayerGameStart();
}
