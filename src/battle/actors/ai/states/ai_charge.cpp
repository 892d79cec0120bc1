/*
 * Rushes the character to a point set at the start and strikes opponents on the way. It needs its
 * plan before Start; update then moves and checks for contact until the move ends, and NextAi ends
 * a charge that has got stuck.
 */
#include "battle/actors/ai/states/ai_charge.h"

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"

using engine::Vec2;

namespace {

/// A charge that has come no farther than this in a pass of its animation is stuck.
constexpr float kStuckRange = 40;

}  // namespace

bool AiCharge::Init() {
  // Without this, those hit by the last charge would be spared by the next.
  struck_.clear();
  return AiMove::Init();
}

void AiCharge::Start() {
  setOff();
  ani().KeySetAnimation("char_charge", true);
  ai().SetSuperArmor(true);
  runOwnAction(plan_.startActionId);
  // From x 200, facing left, a distance of 300 leads to x -100.
  SetPosion(startPosition_ + direction() * plan_.distance);
}

Vec2 AiCharge::direction() const {
  if (plan_.homing) {
    const Character* nearest = CharacterManager::FindDis(startPosition_, ai().sightRange, opponentsOf(owner()));
    if (nearest) return (nearest->position() - startPosition_).normalized();
  }
  return {ani().IsLeft() ? -1.0F : 1.0F, 0};
}

void AiCharge::update(float dt) {
  if (Move(dt, plan_.speed, false)) {
    Collision();
  } else {
    finish();
  }
}

void AiCharge::NextAi() {
  // The animation loops, so this is checked after each pass, always against the starting point.
  if (owner().position().distance(startPosition_) < kStuckRange) finish();
}

void AiCharge::Collision() {
  CharacterList touched;
  CharacterManager::FindDisYPos(owner().position(), owner().GetBodyDis(), owner().GetHeight() / 2, opponentsOf(owner()),
                                touched);
  for (Character* target : touched) {
    // insert reports true only for a new id, so staying in contact does not hurt twice.
    if (struck_.insert(target->instanceId()).second) strike(*target, plan_.hitActionId);
  }
}

void AiCharge::finish() {
  ai().CmdIdle(true);
  ai().DefaultSuperArmor();
}
