/*
 * Gives battle and lobby modes their common ground: the movement box, game speed, close-up
 * slowdown and the warning effect. The box, play state and speed settings live in GameStatic and
 * are shared by the whole game, not held per mode. Derived modes call init and then CreateManager.
 */
#include "battle/flow/game_mode.h"

#include "battle/actors/manager/character_manager.h"
#include "battle/flow/play/game_play_manager.h"
#include "battle/flow/skill_objects/skill_obj_manager.h"
#include "common/game_share.h"
#include "common/game_static.h"
#include "engine/scene/director.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "ui/framework/actions/timer_event_to.h"
#include "ui/framework/layer/base_layer.h"

namespace {

constexpr float kFieldMargin = 100;
constexpr float kWarningTime = 3;

// Sets the scale outright instead of multiplying, so ending a close-up with 1 needs no memory of
// the earlier value.
void scaleFieldTime(SkillObjManager* skillObjects, float scale) {
  const CharacterManager& characters = *CharacterManager::getInstancePtr();
  CharacterManager::SetMatrixTime(characters.players(), scale);
  CharacterManager::SetMatrixTime(characters.enemies(), scale);
  if (skillObjects) skillObjects->setTimeScale(scale);
  NEffectMgr::getInstancePtr()->SetTimeScale(scale);
}

}  // namespace

GameMode::GameMode() = default;
// Defined here, where the managers' types are complete, as the unique pointers need for deleting
// them; the header only declares those types.
GameMode::~GameMode() = default;

bool GameMode::init() {
  // A virtual call: a mode whose override is empty, such as the lobby's, leaves the box untouched.
  InitGamePos(1);
  return true;
}

LayerPlayManager* GameMode::layerPlayManager() const {
  return playManager();
}

void GameMode::CreateManager() {
  skillObjects_ = std::make_unique<SkillObjManager>(this);
}

void GameMode::InitGamePos(float scale) {
  setMovementBox(scale, kFieldMargin);
}

void GameMode::setMovementBox(float scale, float margin, float slack) {
  // The limit is a distance from the centre. For a design width of 1000, margin 100, scale 2 and
  // slack 10 it is (500 - 100) / 2 + 10 = 210. The scale must not be 0.
  GameStatic::m_Move_Max_X = GameStatic::m_Move_Max_Npc_X = (kDesignSize.width / 2 - margin) / scale + slack;
  GameStatic::m_Move_Max_Y = GameStatic::m_Move_Max_Npc_Y = (kDesignSize.height / 2 - margin) / scale + slack;
}

// Time

void GameMode::Pause(bool paused) {
  BaseLayer* layer = GetLayer();
  if (!layer) return;
  if (paused) {
    layer->Pause();
  } else {
    layer->Resume();
  }
}

void GameMode::SetMatrixTime(float factor) {
  if (factor == 1) {
    GameStatic::OnSpeedMode(GameStatic::m_bOnSpeedMode);
  } else {
    // Based on the game's own scale, not the current one, so repeating a factor of 0.5 does not
    // slow the game further.
    engine::Director::instance().scheduler().setTimeScale(GameStatic::m_fGameTimeScale * factor);
  }
  timeScale_ = factor;
}

void GameMode::OnZoomMatrixTime(float scale) {
  scaleFieldTime(skillObjects(), scale);
  // A decided battle keeps its state, so a close-up of the final blow cannot put it back in
  // progress.
  if (!GamePlayManager::isDecided()) GameStatic::m_nPlayState = eGame_Play_Type::Halted;
}

void GameMode::OffZoomMatrixTime() {
  scaleFieldTime(skillObjects(), 1);
  if (!GamePlayManager::isDecided()) GameStatic::m_nPlayState = eGame_Play_Type::Progress;
}

// The warning

void GameMode::OnWarningEffect() {
  // Removes a warning still on screen, so a second call starts afresh instead of stacking two.
  StopWarning();
  const BaseLayer* layer = GetLayer();
  if (!layer) return;
  warning_ = NEffectMgr::getInstancePtr()->CreateUIEffectAuto("warning_action", layer->tier(LayerTier::MsgPopup));
  if (!warning_) return;
  warning_->setScale(CGameShare::getInstancePtr()->GetLayerBackScale());
  warning_->runAction(TimerEventTo::create(kWarningTime, kWarningTime, nullptr, [this] { StopWarning(); }));
}

void GameMode::StopWarning() {
  if (warning_) warning_->removeFromParent();
}
