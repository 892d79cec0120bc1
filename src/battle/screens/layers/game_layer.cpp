/*
 * Assembles a story stage's layer and keeps its cameras, outline, HUD and popups in step.
 * `CreateLayer` nests the tiers, `CreateUI` adds the screens, and `LayerGameStart` starts the HUD.
 * `update` moves the framing camera and collects time, which `visit` spends on the close-up just
 * before drawing. HUD calls are dropped when the HUD is gone.
 */
#include "battle/screens/layers/game_layer.h"

#include <ranges>

#include "battle/actors/manager/character_manager.h"
#include "battle/flow/game_mode.h"
#include "battle/screens/clear/game_stage_clear_ui.h"
#include "battle/screens/hud/game_in_game_ui.h"
#include "battle/screens/layers/field_parts.h"
#include "battle/screens/popups/game_in_game_over.h"
#include "battle/screens/popups/game_pause_popup.h"
#include "battle/screens/widgets/game_upper_number.h"
#include "common/game_share.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "player/game_db_mgr.h"

using namespace engine;

namespace {

constexpr float kHighestStandingY = -50;
constexpr StageId kUnframedStage = 10001;

// Spans from 768 to 1152 go evenly from 1.1 down to 1. A span of 960 lies halfway, so its spread
// is 0.5 and its zoom 1 + 0.5 * 0.1 = 1.05. Nothing is returned for wider spans, which the camera
// takes as zoom 1.
std::optional<float> stageZoom(float span) {
  constexpr float kNearZoom = 1.125f;
  constexpr float kZoomRange = 0.1f;
  if (span > FramingCamera::kFarSpan) return std::nullopt;
  if (span < FramingCamera::kNearSpan) return kNearZoom;
  const float spread = (span - FramingCamera::kNearSpan) / (FramingCamera::kFarSpan - FramingCamera::kNearSpan);
  return 1 + (1 - spread) * kZoomRange;
}

}  // namespace

GameLayer::GameLayer() : framing_{stageZoom}, outline_{CharacterManager::getInstancePtr()->mainPlayerId} {}

bool GameLayer::init() {
  GameStatic::m_Move_Max_H = kHighestStandingY;
  return StageFieldLayer::init();
}

void GameLayer::CreateLayer() {
  StageFieldLayer::CreateLayer();
  worldNode_ = addCameraNode(*this);
  zoomNode_ = gatherFieldTiers(*this, *worldNode_);
  // Needs both nodes above, as it places the zoom node right away.
  ZoomInit();
}

void GameLayer::CreateUI() {
  const auto hud = CGameUI::CreateUI<GameInGameUI>(this);
  AddUI(hud);
  hud_ = hud;
  GameUpperNumberU::addTo(*this);
  CreateInGamePopup();
  CreateToolTip();
}

void GameLayer::update(float dt) {
  StageFieldLayer::update(dt);
  zoom_.clock += dt;
  for (const auto& popup : popups_) {
    if (popup) popup->update(dt);
  }
  if (NGameDbMgr::getInstancePtr()->chapter.playStage != kUnframedStage) framing_.update(*worldNode_, dt);
}

void GameLayer::visit(DrawList& list, const Transform& parentToWorld) {
  outline_.DrawOutLine();
  // Taking the clock and resetting it in one step means that several updates between two drawings
  // count as one longer step, and no time is used twice.
  stepZoom(std::exchange(zoom_.clock, 0));
  StageFieldLayer::visit(list, parentToWorld);
}

void GameLayer::LayerGameStart() {
  if (hud_) hud_->Start();
}

void GameLayer::LayerGameStageOver() {
  if (hud_) hud_->GameStageOver();
  OutLineClear(true);
}

void GameLayer::CreateRenderTexture() {
  if (Node* outlines = tier(LayerTier::OutLine)) outline_.CreateRenderTexture(*outlines);
}

// Popups

void GameLayer::CreateInGamePopup() {
  addPopup(InGamePopupKind::StageClear, CGameUI::CreateUI<GameStageClearUI>(this));
  addPopup(InGamePopupKind::GameOver, CGameUI::CreateUI<GameInGameOver>(this));
  addPopup(InGamePopupKind::Pause, CGameUI::CreateUI<GamePausePopup>(this));
}

void GameLayer::addPopup(InGamePopupKind kind, GamePopup* popup) {
  if (!popup) return;
  popup->Start();
  // `GameLayer::update` steps the popups itself, so their own schedule is taken off, after `Start`
  // in case that set one.
  popup->unscheduleUpdate();
  popup->setVisible(false);
  popup->setScale(CGameShare::getInstancePtr()->GetLayerUIScale());
  AddUIPopup(popup);
  popups_[toIndex(kind)] = popup;
}

void GameLayer::ShowInGamePopupUI(InGamePopupKind kind, bool show) {
  if (GamePopup* popup = popups_.at(toIndex(kind))) popup->setVisible(show);
}

// The visible popup with the highest kind decides. A clear or game-over popup leads to the lobby.
// On the pause popup, the battle resumes unless `GameOptionHide` returns true, in which case the
// press ends there. With no popup open, the battle is paused.
void GameLayer::AppBack() {
  for (GamePopup* popup : popups_ | std::views::reverse) {
    if (!popup || !popup->isVisible()) continue;
    auto* pause = dynamic_cast<GamePausePopup*>(popup);
    if (!pause) return SceneControl::NextChangeScene(SceneType::Lobby);
    if (!pause->GameOptionHide()) GameResume();
    return;
  }
  GamePause();
}

void GameLayer::GamePause() {
  if (hud_) hud_->Pause();
}

void GameLayer::GameResume() {
  Resume();
  ShowInGamePopupUI(InGamePopupKind::Pause, false);
}

void GameLayer::Resume() {
  StageFieldLayer::Resume();
  if (hud_) hud_->Resume();
}

// The HUD

void GameLayer::showHud(bool show) {
  if (hud_) hud_->setVisible(show);
}

void GameLayer::SetPlayer() {
  if (hud_) hud_->SetPlayer();
}

void GameLayer::NextWave() {
  if (hud_) hud_->NextWave();
}

void GameLayer::DeadPalyer(InstanceId /*player*/) {
  if (hud_) hud_->DeadPalyer();
}

void GameLayer::onCutIn(uint32_t characterId) {
  if (hud_) hud_->onCutIn(characterId);
}
