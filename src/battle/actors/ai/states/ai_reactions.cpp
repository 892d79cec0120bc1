/*
 * Handles being hit, knocked down and killed. A flinch and a death move on when NextAi is called,
 * whereas a knock-down is timed by update, so its two times have to be set beforehand. AiDown also
 * clears the active flag in Start and gives it back later.
 */
#include "battle/actors/ai/states/ai_reactions.h"

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "common/scene_control.h"

void AiDamage::Start() {
  owner().SetAniState(AniState::Damage);
  if (!owner().isPlayerSide() && SceneControl::m_CurrSceneType == SceneType::NormalPlay) {
    ai().sightRange = AiController::kFullSight;
  }
  SetScaleUpdate();
  ani().SetGhost(false);
}

void AiDamage::NextAi() {
  if (wait_ > 0) {
    standIdle(wait_);
  } else if (fightsLikeHero()) {
    HeroNextAi();
  } else {
    ai().CmdIdle(false);
  }
}

void AiDamage::HeroNextAi() {
  const Character* target = aggroTarget();
  if (!target) target = Find(owner());
  if (!target) return ai().CmdIdle(false);
  // With no target in reach of an attack, a hero walks to its target instead of resting first.
  if (!BaseTargetAttack(*target)) ai().CmdMove(target->position());
}

bool AiDown::Init() {
  firstCycle_ = true;
  ai().attacking = true;
  owner().SetAniState(AniState::DeadIdle);
  return AiBase::Init();
}

void AiDown::Start() {
  ai().active = false;
  ani().SetGhost(true);
}

void AiDown::update(float dt) {
  ghostTime_ -= dt;
  endTime_ -= dt;
  // Compared with dt instead of 0, so the ghost ends in the frame after which less than one more
  // frame of its time is left.
  if (ghostTime_ < dt) ani().SetGhost(false);
  if (endTime_ >= dt) return;
  ani().SetGhost(false);
  ai().attacking = false;
  ai().active = true;
  ai().CmdIdle(true);
}

void AiDown::NextAi() {
  if (!firstCycle_) return;
  // Lets the switch to the lying loop happen once; later cycles of that loop return above.
  firstCycle_ = false;
  owner().SetAniState(AniState::DeadIdle);
  ai().active = true;
}

void AiDead::Start() {
  owner().SetAniState(AniState::Dead);
  dying_ = true;
}

void AiDead::NextAi() {
  if (!dying_) return;
  dying_ = false;
  owner().SetAniState(AniState::DeadIdle);
}
