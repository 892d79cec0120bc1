/*
 * Moves characters step by step toward a destination and lets them break off to fight. SetPosion
 * stores the destination, Move takes one step toward it and reports arrival, and walk turns
 * arrival into idling. The variants differ in who picks the destination: a target search, a fixed
 * goal, one chosen character or the player's stick. While walking, a character also drifts away
 * from crowding allies, and near its goal it may shift the goal itself.
 */
#include "battle/actors/ai/states/ai_move.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_static.h"
#include "lobby/school/lobby_controller.h"

using engine::Vec2;

namespace {

constexpr float kUnitsPerSecond = 500;
constexpr float kWalkSpeed = 0.7F;
constexpr float kRunSpeed = 1;
constexpr float kManualComboLapse = 0.1F;

// Making way for allies: while it walks, near its destination, and when the destination is chosen.
constexpr float kDriftPerSecond = 60;
constexpr float kFirstReplan = 1;
constexpr float kReplanInterval = 0.5F;
constexpr float kReplanRange = 150;
constexpr float kReplanCrowd = 30;
constexpr float kReplanShift = 10;
constexpr float kSpotSize = 80;

// Shifts by 40 in x, away from the other spot, and by 80 in y: a point at (100, 100) with the
// other at (120, 90) becomes (60, 20).
Vec2 stepAside(Vec2 point, Vec2 from) {
  return point + Vec2{point.x < from.x ? -kSpotSize / 2 : kSpotSize / 2, point.y < from.y ? kSpotSize : -kSpotSize};
}

}  // namespace

bool AiMove::Init() {
  // Init wipes the destination, so SetPosion has to come after it, or the walk would head for (0,
  // 0).
  destination_ = {};
  hasDestination_ = false;
  replanTimer_ = kFirstReplan;
  return AiBase::Init();
}

void AiMove::Start() {
  setOff();
  owner().SetAniState(moveSpeed() != 0 ? AniState::Move : AniState::Idle);
}

void AiMove::setOff() {
  if (!hasDestination_) SetScaleUpdate();
  startPosition_ = owner().position();
}

void AiMove::update(float dt) {
  AiThink(dt);
  letComboLapse(dt, kComboLapse);
}

void AiMove::manualUpdate(float dt) {
  walk(dt, kWalkSpeed);
}

void AiMove::AiThink(float dt) {
  // When MoveUpdate returns false an attack or an idle command has been given, so this state must
  // not take another step.
  if (isTimeToThink(dt) && !MoveUpdate()) return;
  walk(dt, kWalkSpeed);
}

bool AiMove::MoveUpdate() {
  if (owner().isPlayerSide()) {
    const Character* target = aggroTarget();
    if (!target) target = AggroFind(owner());
    return !target || !TargetAttack(target->instanceId());
  }
  const Character* target = owner().forcedEnemy ? AggroFind(owner()) : Find(owner());
  return !target || !BaseAttack(*target);
}

bool AiMove::TargetAttack(InstanceId id) {
  const Character* target = CharacterManager::getInstancePtr()->GetCharacter(id);
  // A target that is gone or may not be searched for ends the chase. True tells the caller that a
  // command was given and that it must not walk.
  if (!target || target->NotSearch()) {
    ai().CmdIdle(true);
    return true;
  }
  if (BaseTargetAttack(*target)) return true;
  ai().attackTarget = SetPosion(approachPoint(*target));
  return false;
}

Vec2 AiMove::SetPosion(Vec2 point) {
  if (!owner().isPlayerSide()) {
    if (owner().lobby()) return setDestination(point);
    const float x = owner().position().x;
    // An enemy outside the lobby that is already within attack length in x walks only in y: at x
    // 300 with length 120, a point at x 380 becomes x 300.
    if (std::abs(point.x - x) < owner().GetAttackLength()) point.x = x;
  }
  return setDestination(GameStatic::MoveRePoint(point));
}

Vec2 AiMove::setDestination(Vec2 point) {
  hasDestination_ = true;
  destination_ = point;
  return point;
}

void AiMove::walk(float dt, float speed) {
  if (!Move(dt, speed, false)) ai().CmdIdle(true);
}

bool AiMove::Move(float dt, float speed, bool free) {
  const Vec2 way = destination_ - owner().position();
  const float distance = way.length();
  const Vec2 direction = way.normalized();
  // A long step must not overshoot, or it would swing to and fro for ever.
  const float step = std::min(dt * kUnitsPerSecond * speed * moveSpeed(), distance);
  Vec2 next = owner().position() + direction * step;
  if (ai().currentState() != AiState::MovePos) MoveAreaCheck(next, dt);

  // Measured before the step, so on arrival the position is left alone and only the aim and the
  // facing change.
  if (distance < kArrivalRange) {
    ai().attackTarget = next + direction;
    if (distance != 0) owner().MoveArrow(next + direction);
    return false;
  }

  if (!free) next = GameStatic::MoveRePoint(next);
  owner().setPosition(next);
  // Skips the turn when direction.x is zero or too small to change next.x, so a purely vertical
  // walk keeps its facing.
  if (next.x + direction.x != next.x) owner().MoveArrow(next + direction);
  replan(dt, distance);
  return true;
}

void AiMove::replan(float dt, float distance) {
  replanTimer_ -= dt;
  // The timer also runs down far from the goal, so a walker that comes within 150 after a long way
  // checks for a crowd at once, and then about every half second.
  if (distance >= kReplanRange || replanTimer_ >= 0) return;
  if (DisFindTeam(kReplanCrowd)) destination_ = GameStatic::RePoint(destination_, kReplanShift);
  startPosition_ = owner().position();
  replanTimer_ = kReplanInterval;
}

void AiMove::MoveAreaCheck(Vec2& next, float dt) {
  if (moveSpeed() == 0 || isBoss()) return;
  const Character* mate = crowdingMate(kCrowdRange);
  if (!mate) return;
  const float drift = (mate->position().y < owner().position().y ? dt : -dt) * kDriftPerSecond;
  next.y += drift;
  // The destination drifts by the same amount as the step, so the walker does not steer back into
  // the ally. At dt 0.05 both shift by 3 units.
  destination_ = GameStatic::MoveRePoint(destination_ + Vec2{0, drift});
}

Vec2 AiMove::RePosionAreaCheck(Vec2 point) const {
  if (moveSpeed() == 0) return point;
  const bool onItsWay = ai().currentState() == AiState::Move || ai().currentState() == AiState::MovePos;
  for (const Character* ally : allies()) {
    // Meeting a VIP ends the search at once and returns the point with whatever shifts earlier
    // allies have caused.
    if (ally->ai().isVip()) return point;
    if (!onItsWay || ally == &owner() || ally->NotSearch()) continue;
    // The cast gives null for an ally whose current state is not a walking one; such an ally has
    // no end point to avoid.
    const auto* walk = dynamic_cast<const AiMove*>(ally->ai().stateObject(ally->ai().currentState()));
    if (walk && walk->GetEndPos().distance(point) < kSpotSize) point = stepAside(point, walk->GetEndPos());
  }
  if (const Character* mate = crowdingMate(kSpotSize)) {
    point = stepAside(point, {owner().position().x, mate->position().y});
  }
  return point;
}

void AiMovePos::setGoal(Vec2 point, float speed, bool free, float wait) {
  speed_ = speed;
  free_ = free;
  wait_ = wait;
  // SetPosion reads free_ to decide whether to confine the point, so free_ has to be stored first.
  SetPosion(point);
}

Vec2 AiMovePos::SetPosion(Vec2 point) {
  return setDestination(free_ ? point : GameStatic::MoveRePoint(point));
}

void AiMovePos::update(float dt) {
  if (Move(dt, speed_, free_)) return;
  if (wait_ > 0) return standIdle(wait_);
  ai().CmdIdle(true);
  if (owner().isPlayerSide() && owner().lobby()) owner().lobby()->CallBackMovePosEnd();
}

void AiMoveTarget::update(float dt) {
  // True covers both an attack and giving up; in either case the state has already been told to
  // change.
  if (!TargetAttack(target_)) walk(dt, kRunSpeed);
}

void AiMoveManual::Start() {
  GameStatic::m_bReMovePoint = true;
  AiMove::Start();
}

void AiMoveManual::update(float dt) {
  walk(dt, kRunSpeed);
}

void AiMoveManual::manualUpdate(float dt) {
  letComboLapse(dt, kManualComboLapse);
  // The stick is read afresh each frame, so the destination moves along with it, even in a frame
  // that attacks.
  const Vec2 point = SetPosion(ai().steeringPoint());
  if (ai().isSteered()) ai().attackTarget = point;

  if (ai().IsManualAttack()) {
    ai().CmdAttack(ani().GetNextAttack());
  } else {
    walk(dt, kRunSpeed);
  }
}
