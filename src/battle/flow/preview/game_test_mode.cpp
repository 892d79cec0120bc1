/*
 * Builds the preview field around its own manager, and starts the layer only if the battle loads.
 */
#include "battle/flow/preview/game_test_mode.h"

#include "battle/flow/field_layers.h"
#include "battle/flow/preview/game_test_manager.h"

bool GameTestMode::init() {
  GameMode::init();
  assembleShow(*fieldLayers().preview(), std::make_unique<GameTestManager>(*this));
  return true;
}

void GameTestMode::Start() {
  if (loadBattle()) layer().LayerGameStart();
}
