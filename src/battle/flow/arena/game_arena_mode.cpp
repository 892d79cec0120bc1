/*
 * Joins the arena layer with its own play manager, and hands the start and each wave on to the
 * layer.
 */
#include "battle/flow/arena/game_arena_mode.h"

#include "battle/flow/arena/game_arena_manager.h"
#include "battle/flow/field_layers.h"

bool GameArenaMode::init() {
  GameMode::init();
  assembleShow(*fieldLayers().arena(), std::make_unique<GameArenaManager>(*this));
  return true;
}

void GameArenaMode::InitGamePos(float scale) {
  constexpr float kMargin = 50;
  setMovementBox(scale, kMargin);
}

void GameArenaMode::Start() {
  // The layer starts only if the battle has loaded; otherwise nothing happens here.
  if (loadBattle()) layer().LayerGameStart();
}

void GameArenaMode::RunArenaWave(int wave) {
  layer().RunArenaWave(wave);
}
