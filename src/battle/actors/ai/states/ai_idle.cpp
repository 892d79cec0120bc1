/*
 * Decides what a resting character does next. On thinking ticks update looks for a target and
 * goFor either attacks it or walks nearer; with no target, the player side catches up with the
 * scroll line. Otherwise IdleMove spreads out characters that stand too close together. Each of
 * these leaves the state through a command to the AI controller.
 */
#include "battle/actors/ai/states/ai_idle.h"

#include <cmath>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/flow/play/game_play_manager.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "fx/sound_mgr.h"

using engine::Vec2;

namespace {

constexpr float kIdleMoveInterval = 1;
constexpr float kHeapRange = 50;
constexpr float kHeapEscape = 70;
constexpr float kScrollLead = 50;
/// After this many seconds in a stage, an enemy that has not been found comes looking.
constexpr float kPatience = 20;

}  // namespace

bool AiIdle::Init() {
  idleMoveTimer_ = kIdleMoveInterval;
  return AiBase::Init();
}

void AiIdle::Start() {
  owner().SetAniState(AniState::Idle);
  NSoundMgr::getInstancePtr()->effectSound(owner().row().idleSound);
}

void AiIdle::update(float dt) {
  letComboLapse(dt, kComboLapse);
  if (isTimeToThink(dt)) {
    // Returning here also skips IdleMove, whose own CmdMove could otherwise replace the order that
    // goFor has just given.
    if (const Character* target = Find(owner())) return goFor(*target);
    if (owner().isPlayerSide()) {
      if (ai().pendingState() == AiState::Attack) return;
      IdleModeTypeScroll();
    }
  }
  IdleMove(dt);

  const bool inStage = SceneControl::m_CurrSceneType == SceneType::NormalPlay;
  // A character with a move speed of 0 is left out, since it could not walk to what it sees.
  if (inStage && !owner().isPlayerSide() && ani().clock > kPatience && moveSpeed() != 0) {
    ai().sightRange = AiController::kFullSight;
  }
}

void AiIdle::goFor(const Character& target) {
  const float x = owner().position().x;
  const float gap = target.position().x - x;
  if (std::abs(gap) <= owner().GetAttackLength() && BaseTargetAttack(target)) return;

  // A long-distance enemy keeps its x and only lines up with the target's y; others also cover a
  // share of the horizontal gap.
  const bool keepsDistance = !owner().isPlayerSide() && owner().row().isLongDistance();
  ai().CmdMove({keepsDistance ? x : x + kCreepShare * gap, target.position().y});
}

void AiIdle::IdleModeTypeScroll() {
  const float line = GamePlayManager::g_bScrollMovePos;
  if (GamePlayManager::g_nGameScrollMode != ScrollMode::Scroll || owner().position().x > line) return;
  ai().CmdMove(GameStatic::RePoint({line + kScrollLead, owner().position().y}, kScrollLead));
}

void AiIdle::IdleMove(float dt) {
  if (ani().IsGhost()) return;
  idleMoveTimer_ -= dt;
  // The timer stands still for a ghost and restarts at 1 whether or not there is a crowd, so
  // allies are checked about once a second.
  if (idleMoveTimer_ >= 0) return;
  idleMoveTimer_ = kIdleMoveInterval;
  if (!DisFindTeam(kHeapRange)) return;

  Vec2 point = GameStatic::RePoint(owner().position(), kHeapEscape);
  if (GamePlayManager::g_cnLoop == 1) point.x = owner().position().x;
  ai().CmdMove(point);
}

void AiVipIdle::Start() {
  owner().SetAniState(AniState::Idle);
}
