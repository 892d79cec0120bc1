// The moves that are done to a fighter, as actions on its node.
#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_static.h"
#include "engine/actions/actions.h"

using engine::Vec2;
namespace act = engine::act;

namespace {

constexpr float kKnockBackTime = 0.1F;
/// The ground is seen from a low angle, so a throw covers less of y.
constexpr float kDepthShortening = 3;
constexpr float kOffFieldDistance = 1280;
constexpr float kLyingTime = 14;
constexpr float kFadeTime = 0.25F;

// The modes of `ActionMovePos`, besides that which goes a distance.
constexpr int kThatFar = 0;
constexpr int kPercentOfTheWay = 1;
constexpr int kStopShort = 2;

// From x = 100 to x = 300 with an amount of 50, mode 0 ends at 150, mode 1 at 200 and mode 2 at
// 250. Nothing caps the amount: 250 in mode 0 overshoots to 350.
Vec2 pointOnTheWay(Vec2 from, Vec2 to, float amount, int mode) {
  if (amount == 0) return to;
  if (mode == kPercentOfTheWay) return from + (to - from) * (amount / 100);
  // Shortens x only and takes y from the target. If the gap is smaller than the amount, the point
  // lies behind the start: from 100 to 120 with 50 it is 70.
  if (mode == kStopShort) return {to.x < from.x ? to.x + amount : to.x - amount, to.y};
  return from + (to - from).normalized() * amount;
}

/// Only the players are kept on the field by their own moves.
Vec2 withinBounds(const Character& character, Vec2 point) {
  return character.isPlayerSide() ? GameStatic::MoveRePoint(point) : point;
}

}  // namespace

// Refuses while the fighter is off the field, so that nothing disturbs its way back. Actions
// already running are not stopped.
void AniController::slideTo(float duration, Vec2 point) {
  if (!movedOut_) owner().runAction(act::moveTo(duration, point));
}

// Pushes away from the hit: at x = 200, a hit at 250 with a distance of 30 aims for 170. A hit at
// exactly the same x pushes to the right.
void AniController::ActionNuckBack(Vec2 hitPoint, float distance) {
  const Vec2 here = owner().position();
  slideTo(kKnockBackTime, GameStatic::MoveRePoint(here + Vec2{hitPoint.x > here.x ? -distance : distance, 0}));
}

void AniController::ActionMove(float duration, Vec2 offset) {
  // Facing left negates both parts, so (40, 10) becomes (-40, -10).
  slideTo(duration, withinBounds(owner(), owner().position() + (facingRight_ ? offset : -offset)));
}

void AniController::ActionMoveTarget(float duration, float distance) {
  const Vec2 here = owner().position();
  const CharacterList& foes = CharacterManager::getInstancePtr()->team(opposite(owner().GetType()));
  const Character* foe = CharacterManager::FindDis(here, owner().ai().sightRange, foes);
  // Nobody in sight means no move. A distance beyond the foe carries the fighter past it.
  if (foe) slideTo(duration, withinBounds(owner(), pointOnTheWay(here, foe->position(), distance, 0)));
}

void AniController::ActionMovePos(Vec2 point, float duration, float amount, int mode) {
  // A manner that is none of the three goes nowhere, and must not pull the fighter into the field either.
  const bool knownMode = mode == kThatFar || mode == kPercentOfTheWay || mode == kStopShort;
  // An amount of 0 passes with any mode, since it leads to the point itself.
  if (amount != 0 && !knownMode) return;
  slideTo(duration, GameStatic::MoveRePoint(pointOnTheWay(owner().position(), point, amount, mode)));
}

// For a way of (300, 400), which is 500 long, a factor of 0.5 and a height factor of 0.2 give a
// jump by (150, 200) that is 50 high. It does not go through slideTo(), hence its own check.
void AniController::ActionMoveTurn(Vec2 point, float duration, float factor, float heightFactor) {
  if (movedOut_) return;
  const Vec2 way = point - owner().position();
  owner().runAction(act::jumpBy(duration, way * factor, way.length() * factor * heightFactor, 1));
}

void AniController::ActionNuckDown(Vec2 point, float downTime, float flightTime, float distance, float height) {
  if (owner().isDead() || owner().ai().IsSuperArmor() || owner().BuffImmune(AbilityType::KnockdownRegPer)) return;
  owner().ai().CmdNuckDown(downTime, flightTime);
  // Without a flight time the fighter goes down where it stands, and its running actions go on.
  if (flightTime == 0) return;

  Vec2 offset = (point - owner().position()).normalized() * distance;
  // Done after scaling to the distance, so a throw with a part in y is shorter than `distance`:
  // (60, 80) becomes about (60, 27).
  offset.y /= kDepthShortening;
  owner().stopAllActions();
  owner().runAction(act::jumpTo(flightTime, GameStatic::MoveRePoint(owner().position() + offset), height, 1));
  // The reverse of the throw makes it look back to where it came from. A throw straight along y
  // gives no side to turn to.
  if (offset.x != 0) owner().MoveArrow(-offset);
}

void AniController::ActionMoveOut(float duration) {
  if (owner().isDead()) return;
  owner().stopAllActions();
  if (movedOut_) return;
  // Facing right at x = 500, the way back is 1280 and the place outside is x = -780.
  wayBack_ = facingRight_ ? kOffFieldDistance : -kOffFieldDistance;
  outPosition_ = owner().position() - Vec2{wayBack_, 0};
  slideTo(duration, outPosition_);
  // Set only after slideTo(), which would otherwise refuse this very move.
  movedOut_ = true;
}

void AniController::ActionMoveIn(float duration) {
  if (owner().isDead() || !movedOut_) return;
  owner().stopAllActions();
  // The slide out may have been cut short; starting from the noted place makes the way back end
  // where the fighter once stood.
  owner().setPosition(outPosition_);
  const Vec2 home = outPosition_ + Vec2{wayBack_, 0};
  // Run directly because slideTo() refuses while `movedOut_` is set. The flag falls only at the
  // end, so other slides are kept out until then.
  owner().runAction(act::sequence({act::moveTo(duration, home), act::call([this] { EndMoveIn(); })}));
}

// Starts a chain on the fighter's node: lying, fading, then removal by FadeCallback(). Stopping
// the node's actions would break it, which is why the moves that do so first return for the dead.
void AniController::DeadGoOutWithJump(Vec2 /*hitPoint*/, DamageType /*blow*/) {
  SetHpBarShow(false);
  owner().runAction(act::sequence({act::delay(kLyingTime), act::call([this] { CallTimeEndAction(); })}));
}

void AniController::CallTimeEndAction() {
  FadeOutAction(kFadeTime);
}

void AniController::FadeOutAction(float duration) {
  owner().runAction(act::sequence({act::fadeOut(duration), act::call([this] { FadeCallback(); })}));
}

void AniController::FadeCallback() {
  owner().stopAllActions();
  CharacterManager::getInstancePtr()->RemoveCharacter(owner().instanceId());
}
