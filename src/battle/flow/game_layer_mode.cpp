/*
 * Builds the lobby's layer and steps it together with the characters and skill objects. The mode
 * schedules its own update and drives the layer from there.
 */
#include "battle/flow/game_layer_mode.h"

#include "battle/actors/manager/character_manager.h"
#include "battle/flow/skill_objects/skill_obj_manager.h"
#include "common/game_static.h"
#include "fx/effect_mgr.h"
#include "ui/framework/lobby/lobby_layer.h"

bool GameLayerMode::init() {
  GameMode::init();
  scheduleUpdate();
  const auto layer = engine::create<LobbyLayer>();
  layer_ = layer;
  layer->setGameMode(this);
  NEffectMgr::getInstancePtr()->setLayer(layer);
  layer->Start();
  // Comes after Start, so any update scheduled there is cancelled as well; otherwise the layer
  // would be stepped twice a frame.
  layer->unscheduleUpdate();
  addChild(layer);
  GameStatic::m_nControlState = kAutomaticControl;
  CreateManager();
  return true;
}

void GameLayerMode::update(float dt) {
  CharacterManager::getInstancePtr()->update(dt);
  // Clear drops this manager, so a later frame can find it null.
  if (skillObjects_) skillObjects_->update(dt);
  if (layer_) layer_->update(dt);
}

void GameLayerMode::Clear() {
  skillObjects_.reset();
  if (layer_) layer_->removeFromParent();
}

void GameLayerMode::AppBack() {
  if (layer_) layer_->AppBack();
}

BaseLayer* GameLayerMode::GetLayer() const {
  return layer_;
}
