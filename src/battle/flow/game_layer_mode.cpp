#include "battle/flow/game_layer_mode.h"

#include "app/game_static.h"
#include "battle/actors/manager/character_manager.h"
#include "battle/actors/services/effect_mgr.h"
#include "ui/framework/lobby/lobby_layer.h"

namespace {

constexpr int kLobbyControlState = 2;

}  // namespace

bool GameLayerMode::init() {
  GameMode::init();
  scheduleUpdate();
  const auto layer = engine::create<LobbyLayer>();
  layer_ = layer;
  layer->setGameMode(this);
  NEffectMgr::getInstancePtr()->setLayer(layer);
  layer->Start();
  layer->unscheduleUpdate();
  addChild(layer);
  GameStatic::m_nControlState = kLobbyControlState;
  // TODO(battle): SkillObjManager: CreateManager() here; step it after the characters in update; free it in Clear
  return true;
}

void GameLayerMode::update(float dt) {
  CharacterManager::getInstancePtr()->update(dt);
  if (layer_) layer_->update(dt);
}

void GameLayerMode::Clear() {
  if (layer_) layer_->removeFromParent();
}

void GameLayerMode::AppBack() {
  if (layer_) layer_->AppBack();
}

BaseLayer* GameLayerMode::GetLayer() const {
  return layer_;
}
