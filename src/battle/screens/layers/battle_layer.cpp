/*
 * Runs the battle replay's HUD and its tilted field. `SetLayerPos` leans two tiers back around the
 * x axis, and `upright` turns the nodes placed on them by the opposite angle. The remaining
 * overrides pass the battle's progress to the HUD, if there is one.
 */
#include "battle/screens/layers/battle_layer.h"

#include "battle/screens/shows/game_battle_ui.h"
#include "battle/screens/widgets/game_upper_number.h"
#include "common/game_static.h"
#include "common/scene_control.h"

void BattleLayer::CreateUI() {
  hud_ = createScreens<GameBattleUI>();
  upright(GameUpperNumberU::of(this));
}

void BattleLayer::SetLayerPos() {
  ShowLayer::SetLayerPos();
  for (const LayerTier which : {LayerTier::Game, LayerTier::Damage}) {
    if (Node* ground = tier(which)) ground->setRotation3D({-GameStatic::m_fBattleGradient, 0, 0});
  }
}

engine::Node* BattleLayer::upright(Node* node) {
  // The angles cancel: with a gradient of 30 the tier turns by -30 and the node by 30, which
  // leaves it facing the screen. Null is passed through.
  if (node) node->setRotation3D({GameStatic::m_fBattleGradient, 0, 0});
  return node;
}

void BattleLayer::LayerGameStart() {
  ShowLayer::LayerGameStart();
  if (hud_) hud_->SetBattleStart();
}

void BattleLayer::LayerGamePlay() {
  if (hud_) hud_->onGamePlay();
}

void BattleLayer::LayerGameStageOver() {
  if (hud_) hud_->onGameEnd();
}

void BattleLayer::SetBattleTime(int seconds) {
  if (hud_) hud_->SetTime(seconds);
}

void BattleLayer::SetUiUpdate(bool on) {
  if (hud_) hud_->setBattleRunning(on);
}

void BattleLayer::AppBack() {
  SceneControl::NextChangeScene(SceneType::Lobby);
}
