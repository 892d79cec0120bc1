/*
 * Makes the preview's HUD and, once play begins, has it set the player and then the boss.
 */
#include "battle/screens/layers/test_layer.h"

#include "battle/screens/shows/game_test_ui.h"

void TestLayer::CreateUI() {
  hud_ = createScreens<GameTestUI>();
}

void TestLayer::LayerGamePlay() {
  if (!hud_) return;
  hud_->SetPlayer();
  hud_->SetBossMonster();
}
