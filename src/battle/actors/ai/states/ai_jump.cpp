/*
 * Runs a leap, with or without a blow on landing, and a plain drop. The plan has to be set before
 * Start, which turns it into engine actions on the owner and its skeleton. Those actions set the
 * pace: their closing callback, onLand, strikes or switches to the landing animation. Meanwhile
 * update only starts the dive animation of an attacking leap.
 */
#include "battle/actors/ai/states/ai_jump.h"

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_static.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"

using engine::Vec2;
namespace act = engine::act;

bool AiJump::Init() {
  landed_ = false;
  diving_ = false;
  return AiBase::Init();
}

void AiJump::Start() {
  // Half the flight is the top of the arc: with a duration of 0.8 the dive animation starts once
  // more than 0.4 seconds have passed.
  timeToDive_ = plan_.duration / 2;
  owner().SetAniState(AniState::Jump);

  // The character slides along the ground with its shadow, while its skeleton hops.
  const Vec2 point = landingPoint();
  // The height is 0 here because the owner carries the shadow; the skeleton's own jumpBy supplies
  // the visible arc over the same duration.
  owner().runAction(act::sequence({act::jumpTo(plan_.duration, point, 0, 1), act::call([this] { onLand(); })}));
  if (auto* skeleton = ani().skeleton()) skeleton->runAction(act::jumpBy(plan_.duration, {}, plan_.height, 1));
  owner().MoveArrow(point);
  if (!plan_.attack) return;

  ani().SetGhost(true);
  ai().attacking = true;
  if (!isBoss()) return;
  if (auto* warning = NEffectMgr::getInstancePtr()->CreateSkillEffect("warning_circle", point)) {
    warning->setVisible(true);
  }
}

Vec2 AiJump::landingPoint() const {
  const Vec2 offset = plan_.point == Vec2{} ? leapOffset() : plan_.point;
  return plan_.absolute ? offset : GameStatic::MoveRePoint(owner().position() + offset);
}

Vec2 AiJump::leapOffset() const {
  const Vec2 here = owner().position();
  if (plan_.towardTarget && plan_.attack) {
    const Character* nearest = CharacterManager::FindDis(here, plan_.range, opponentsOf(owner()));
    // Given as an offset because landingPoint adds the position again: from x 100 to a target at x
    // 260 it is 160.
    if (nearest) return nearest->position() - here;
  }
  return {ani().IsLeft() ? -plan_.range : plan_.range, 0};
}

void AiJump::update(float dt) {
  if (!plan_.attack || diving_) return;
  timeToDive_ -= dt;
  if (timeToDive_ >= 0) return;
  ani().KeySetAnimation("char_jumpattack", true);
  diving_ = true;
}

void AiJump::NextAi() {
  // An animation cycle that ends in mid-air must not end the state; only a leap without a blow
  // sets landed_.
  if (landed_) ai().CmdIdle(true);
}

void AiJump::onLand() {
  if (owner().isDead()) return;
  if (plan_.attack) {
    LandAttack();
    ai().CmdIdle(true);
  } else {
    landed_ = true;
    owner().SetAniState(AniState::Land);
  }
}

void AiJump::LandAttack() {
  runOwnAction(plan_.selfActionId);
  CharacterList targets;
  CharacterManager::FindDis(owner().position(), owner().GetAttackLength(), opponentsOf(owner()), targets);
  for (Character* target : targets) strike(*target, plan_.hitActionId);
  ani().SetGhost(false);
  ai().attacking = true;
}

void AiFall::Start() {
  owner().SetAniState(AniState::Jump);
  const Vec2 drop{0, -plan_.height};
  owner().runAction(act::sequence({act::moveBy(plan_.duration, drop), act::call([this] { onLand(); })}));

  // The shadow waits on the ground.
  if (engine::Sprite* shadow = ani().shadow()) {
    // For a height of 200 the shadow starts at -200 and rises by 200 while the owner falls by 200,
    // so the two moves cancel out.
    shadow->setPosition(drop);
    shadow->runAction(act::moveBy(plan_.duration, -drop));
  }
}
