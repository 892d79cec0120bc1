/*
 * Connects scenes to the game modes they run. A scene's `init` creates its mode and hands it to
 * `setMode`; from then on start, frame updates, touches, the back key and clearing pass through
 * the shell to the mode. The mode is held weakly, so each of these calls checks that it is still
 * there.
 */
#include "app/scenes/mode_scenes.h"

#include "app/screens/title_background.h"
#include "battle/flow/arena/game_arena_mode.h"
#include "battle/flow/game_layer_mode.h"
#include "battle/flow/preview/game_test_mode.h"
#include "battle/flow/replay/game_battle_mode.h"
#include "battle/flow/replay/game_raid_mode.h"
#include "battle/flow/stage/game_default_mode.h"
#include "battle/screens/card_mode/game_card_skill_mode.h"
#include "common/game_static.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "ui/framework/layer/base_layer.h"

using namespace engine;

GameMode* ModeScene::mode() const {
  return mode_;
}

void ModeScene::setMode(GameMode* mode) {
  if (!mode) return;
  mode->unscheduleUpdate();  // Its turn lies inside ours.
  addChild(mode);
  mode_ = mode;
}

void ModeScene::Start() {
  if (mode_) mode_->Start();
}

void ModeScene::Clear() {
  if (!mode_) return;
  // The mode clears up while it is still part of the scene, and only then is it taken out.
  mode_->Clear();
  mode_->removeFromParent();
}

void ModeScene::AppBack() {
  if (mode_) mode_->AppBack();
}

void ModeScene::update(float dt) {
  // The mode runs before the tail, so a scene change it asks for takes place at the end of the
  // same frame.
  if (mode_) mode_->update(dt);
  SceneBase::update(dt);
}

void ModeScene::listenForTouches() {
  // Turns a member function of the mode into a touch callback. The mode is looked up at each
  // touch, not when the listener is made, so the listener may be set up before the mode exists.
  const auto toMode = [this](void (GameMode::*handler)(const Touch&)) {
    return [this, handler](const Touch& touch) {
      if (mode_) (mode_.get()->*handler)(touch);
    };
  };
  auto* touches = listen<TouchListener>();
  touches->onBegan = [this](const Touch& touch) { return !mode_ || mode_->onTouchBegan(touch); };
  touches->onMoved = toMode(&GameMode::onTouchMoved);
  touches->onEnded = toMode(&GameMode::onTouchEnded);
  touches->onCancelled = toMode(&GameMode::onTouchCancelled);
}

void ModeScene::placeModeLayer() {
  if (mode_ && mode_->GetLayer()) mode_->GetLayer()->SetLayerPos();
}

bool SceneLobby::init() {
  setMode(create<GameLayerMode>());
  return true;
}

void SceneLobby::Start() {
  ModeScene::Start();
  listenForTouches();
  TextureCache::instance().remove(kTitlePicture);
}

bool SceneNormalPlay::init() {
  listenForTouches();
  setMode(create<GameDefaultMode>());
  return true;
}

void SceneNormalPlay::AppPause() {
  if (mode()) mode()->AppPause();
}

bool SceneBattlePlay::init() {
  // The setting belongs to the director and would outlive this scene, which is why `Clear`
  // switches it off again.
  Director::instance().setFixedStep(true);
  listenForTouches();
  // A value without a case leaves the scene without a mode. `init` still succeeds, and the scene
  // then runs just the frame's tail.
  switch (GameStatic::m_nBattleModeType) {
    case BattleModeType::Normal: setMode(create<GameBattleMode>()); break;
    case BattleModeType::Raid: setMode(create<GameRaidMode>()); break;
    case BattleModeType::Arena: setMode(create<GameArenaMode>()); break;
    case BattleModeType::Test: setMode(create<GameTestMode>()); break;
  }
  return true;
}

void SceneBattlePlay::Clear() {
  Director::instance().setFixedStep(false);
  ModeScene::Clear();
}

bool SceneCardMode::init() {
  listenForTouches();
  setMode(create<GameCardSkillMode>());
  return true;
}

bool SceneRaidPlay::init() {
  listenForTouches();
  setMode(create<GameBattleMode>());
  return true;
}
