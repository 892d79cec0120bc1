/*
 * Plays one animation for a set time or without end, then drops the ghost flag and hands over to
 * standing or idling; SetCompulsion has to come before Start, which reads what it stored.
 */
#include "battle/actors/ai/states/ai_compulsion.h"

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"

void AiCompulsion::SetCompulsion(std::string_view animation, float time, bool loop, bool ghost, bool stand) {
  animation_ = animation;
  timeLeft_ = time;
  loop_ = loop;
  ghost_ = ghost;
  // A negative time means no end: update returns before it counts anything, and NextAi returns at
  // once.
  endless_ = time < 0;
  standAfter_ = stand;
}

void AiCompulsion::Start() {
  ani().KeySetAnimation(ani().hasKeyAnimation(animation_) ? std::string_view{animation_} : "char_idle", loop_);
  ani().SetGhost(ghost_);
  if (ghost_) ai().attacking = true;
}

void AiCompulsion::update(float dt) {
  if (endless_) return;
  timeLeft_ -= dt;
  if (timeLeft_ >= 0) return;
  ai().attacking = false;
  finish();
}

void AiCompulsion::NextAi() {
  if (endless_ || loop_) return;
  if (ghost_) ai().sightRange = AiController::kFullSight;
  finish();
}

void AiCompulsion::finish() {
  ani().SetGhost(false);
  if (standAfter_) {
    ai().CmdStand();
  } else {
    ai().CmdIdle(true);
  }
}
