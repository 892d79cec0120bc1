/*
 * Builds a stage's HUD and passes the battle's events on to its parts. `Start` creates the parts,
 * and the later calls are forwarded behind a null check, so a part that was not created ignores
 * its share. The auto-repeat state reaches the buttons through `SetInfo`, both when the top bar
 * reports a change and when the deck has been placed under manual control.
 */
#include "battle/screens/hud/game_in_game_ui.h"

#include "battle/flow/game_mode.h"
#include "battle/flow/play/game_play_manager.h"
#include "battle/screens/hud/game_cut_in_ui.h"
#include "battle/screens/hud/game_in_game_control.h"
#include "battle/screens/hud/game_in_game_top.h"
#include "battle/screens/hud/game_skill_black_layer.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "ui/framework/layer/base_layer.h"

namespace {

/// Over the numbers, and under the fighters that a drag lifts into that tier.
constexpr int kBlackLayerZOrder = 3;

}  // namespace

void GameInGameUI::Start() {
  top_ = addUI<GameInGameTop>();
  if (top_) top_->onAutoRepeatChanged = [this] { SetInfo(); };
  scheduleUpdate();
  // Other scene types stop here with the top bar alone: `control_` and `cutIn_` stay null, and the
  // calls meant for them do nothing.
  if (SceneControl::m_CurrSceneType != SceneType::NormalPlay) return;

  control_ = addUI<GameInGameControl>();
  cutIn_ = addUI<GameCutInUI>();
  cutIn_->setVisible(false);
  addUI<GameSkillBlackLayer>(ownerLayer()->tier(LayerTier::Damage), kBlackLayerZOrder)->setVisible(false);
}

void GameInGameUI::update(float dt) {
  if (top_) top_->update(dt);
}

void GameInGameUI::SetPlayer() {
  if (!control_ || GameStatic::m_nControlState != GameMode::kManualControl) return;
  control_->SetPlayer();
  SetInfo();
}

void GameInGameUI::SetInfo() {
  if (control_) control_->SetInfo(GamePlayManager::IsAutoRepeat());
}

void GameInGameUI::DeadPalyer() {
  if (top_) top_->GameAllLiveOff();
}

void GameInGameUI::onCutIn(uint32_t characterId) {
  if (cutIn_) cutIn_->onCutIn(characterId);
}

void GameInGameUI::NextWave() {
  if (top_) top_->NextWave();
}

void GameInGameUI::GameStageOver() {
  if (top_) top_->GameStageOver();
}

void GameInGameUI::Pause() {
  if (top_) top_->Pause();
}

void GameInGameUI::Resume() {
  if (top_) top_->Resume();
}
