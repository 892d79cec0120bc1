/*
 * Joins a battle's layer, play manager and skill objects, and steps them from a single update. A
 * derived mode assembles first and then loads the battle, since loading uses the play manager that
 * assembling stores. Clear takes the parts down again. Calls that must wait for a banner are
 * queued here and released by the frame.
 */
#include "battle/flow/field_mode.h"

#include "battle/actors/manager/character_manager.h"
#include "battle/flow/field_layers.h"
#include "battle/flow/play/game_play_manager.h"
#include "battle/flow/skill_objects/skill_obj_manager.h"
#include "common/game_share.h"
#include "common/game_static.h"
#include "engine/skeleton/animation.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"

void FieldMode::assemble(FieldLayer& layer, std::unique_ptr<GamePlayManager> manager) {
  layer_ = &layer;
  layer.setGameMode(this);
  // This mode's update steps the layer itself. Left scheduled, the layer would be stepped twice a
  // frame.
  layer.unscheduleUpdate();
  addChild(&layer);
  NEffectMgr::getInstancePtr()->setLayer(&layer);
  playManager_ = std::move(manager);
  CreateManager();
}

void FieldMode::assembleShow(FieldLayer& layer, std::unique_ptr<GamePlayManager> manager) {
  assemble(layer, std::move(manager));
  playManager_->Init();
  layer.CreateUI();
  GameStatic::m_nControlState = kAutomaticControl;
}

bool FieldMode::loadBattle() {
  CharacterManager::getInstancePtr()->StageClear();
  CharacterManager::getInstancePtr()->BeginFight();
  NEffectMgr::getInstancePtr()->UiEffectCache("Img/ui/effect/result_effect01");
  playManager_->Start();
  if (playManager_->SetStage()) return true;
  // SetStage has reported failure, so the play manager is sent towards the lobby and the caller
  // must not carry on.
  playManager_->ChagneState(eGame_Play_Type::GotoLobby);
  return false;
}

void FieldMode::update(float dt) {
  // A layer that has faded out takes the fighters with it, which must not decide the battle.
  if (!layer_ || !layer_->tier(LayerTier::Game)) return;
  // A released call may show a banner itself; the loop then stops and the rest wait for that one.
  // Each call leaves the queue before it runs, so it may safely queue others.
  while (!afterBanner_.empty() && !bannerPlaying()) {
    const auto show = std::move(afterBanner_.front());
    afterBanner_.pop_front();
    show();
  }
  const float step = dt * timeScale();
  CharacterManager::getInstancePtr()->update(step);
  skillObjects_->update(step);
  playManager_->update(step);
  layer_->update(step);
}

void FieldMode::Clear() {
  // Waiting calls are dropped even when the layer is already gone. The managers and fighters go
  // before the layer is removed.
  afterBanner_.clear();
  if (!layer_) return;
  playManager_->Clear();
  playManager_.reset();
  skillObjects_.reset();
  CharacterManager::getInstancePtr()->StageClear();
  layer_->removeFromParent();
}

void FieldMode::AppBack() {
  if (layer_) layer_->AppBack();
}

void FieldMode::End(LobbyView view) {
  BaseLayer::m_LayerState = view;
  if (layer_) layer_->ChangeScene(SceneType::Lobby);
}

void FieldMode::GameModePlay() {
  layer().LayerGamePlay();
}

BaseLayer* FieldMode::GetLayer() const {
  return layer_;
}

FieldLayer& FieldMode::layer() const {
  return *layer_;
}

ReSkeletonAnimation* FieldMode::showBanner(std::string_view effect) const {
  ReSkeletonAnimation* banner = NEffectMgr::getInstancePtr()->CreateUIEffectAuto(effect, layer().tier(LayerTier::Ui));
  if (banner) banner->setScale(CGameShare::getInstancePtr()->GetLayerBackScale());
  // Stored even when null, so a banner that could not be made holds nothing up.
  banner_ = banner;
  return banner;
}

bool FieldMode::bannerPlaying() const {
  const ReSkeletonAnimation* banner = banner_.get();
  const auto entry = banner && banner->isVisibleInTree() ? banner->current() : std::nullopt;
  // A looping animation does not count as playing, since it would have no end to wait for.
  return entry && !entry->loop && entry->time < entry->animation->duration;
}

void FieldMode::afterBanner(std::function<void()> show) {
  // The queue is checked too: a call that arrives after the banner ends but before the next frame
  // must not overtake those waiting.
  if (bannerPlaying() || !afterBanner_.empty()) {
    afterBanner_.push_back(std::move(show));
  } else {
    show();
  }
}
