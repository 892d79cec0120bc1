/*
 * Holds what the AI states share: finding targets, keeping distance, ordering attacks and dealing
 * damage. The searches take their candidates from the teams of CharacterManager, and their results
 * mostly end in an order to the controller. The controller's aggroTarget and attackTarget carry
 * the choice from one state to the next, so a state sets them for whichever state follows. NextAi
 * and NextManual are the fallbacks for states without an ending of their own.
 */
#include "battle/actors/ai/states/ai_base.h"

#include <algorithm>
#include <cmath>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/animation/ani_controller.h"
#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "common/game_static.h"
#include "common/scene_control.h"
#include "fx/effect_mgr.h"

using engine::Vec2;

namespace {

constexpr float kSideStep = 5;

bool spreadsTargets() {
  const SceneType scene = SceneControl::m_CurrSceneType;
  return scene == SceneType::BattlePlay || scene == SceneType::ArenaPlay;
}

// An ally's claim is simply its aggroTarget. The seeker's own does not count, nor does that of an
// ally who can't be targeted any more.
bool isClaimedByAlly(const Character& seeker, const Character& target) {
  return std::ranges::any_of(CharacterManager::getInstancePtr()->team(seeker.GetType()), [&](const Character* ally) {
    return ally != &seeker && ally->ai().aggroTarget == target.instanceId() && !ally->NotSearch();
  });
}

}  // namespace

// States are reused, so an override has to call this, or the combo and search timers would run on
// from the last run.
bool AiBase::Init() {
  elapsed_ = 0;
  thinkTimer_ = 0;
  return true;
}

void AiBase::NextAi() {
  // A character that is already idle keeps its loop unless IsNextAi says otherwise; any other
  // state ends in idling.
  if (ai().currentState() != AiState::Idle || ai().IsNextAi()) ai().CmdIdle(true);
}

void AiBase::NextManual() {
  const AiState state = ai().currentState();
  // An attack goes before steering. A character that is already walking only gets a new
  // destination, without a new order.
  if (ai().IsManualAttack()) {
    ai().CmdAttack(ani().GetNextAttack());
  } else if (!ai().isSteered()) {
    if (state != AiState::Idle) ai().CmdIdle(state != AiState::Damage);
  } else if (state == AiState::MoveManual) {
    ai().attackTarget = SetPosion(ai().steeringPoint());
  } else {
    ai().CmdMoveManual(ai().steeringPoint());
    ai().attackTarget = ai().steeringPoint();
  }
}

Character* AiBase::Find(const Character& seeker) {
  if (seeker.ani().IsGhost()) return nullptr;
  // The aggro target is taken without a check of its distance, so it may be out of sight.
  if (Character* target = CharacterManager::getInstancePtr()->GetCharacter(seeker.ai().aggroTarget)) return target;
  return CharacterManager::FindDis(seeker.position(), seeker.ai().sightRange, opponentsOf(seeker));
}

Character* AiBase::AggroFind(const Character& seeker) {
  if (seeker.ani().IsGhost()) return nullptr;
  const float sight = seeker.ai().sightRange;
  if (!spreadsTargets()) return CharacterManager::FindDis(seeker.position(), sight, opponentsOf(seeker));

  CharacterList inSight;
  CharacterManager::FindDis(seeker.position(), sight, opponentsOf(seeker), inSight);
  if (inSight.empty()) return nullptr;
  SortCharDis(seeker, inSight);
  const auto free = std::ranges::find_if(inSight, [&](const Character* foe) { return !isClaimedByAlly(seeker, *foe); });
  // When allies are after everyone in sight, the nearest is shared. With foes at 100, 200 and 300
  // and an ally after the first, the one at 200 is chosen.
  Character* chosen = free == inSight.end() ? inSight.front() : *free;
  seeker.ai().aggroTarget = chosen->instanceId();
  return chosen;
}

CharacterList AiBase::FindTarget(const Character& seeker) {
  CharacterList found;
  if (seeker.ani().IsGhost()) return found;
  CharacterManager::FindDisYPos(seeker.ani().IsLeft(), seeker.position(), seeker.GetAttackLength(),
                                seeker.GetAttackYDis(), opponentsOf(seeker), found);
  return found;
}

CharacterList AiBase::FindDisTarget(const Character& seeker) {
  CharacterList found;
  if (seeker.ani().IsGhost()) return found;
  CharacterManager::FindDisYPos(seeker.position(), seeker.GetAttackLength(), seeker.GetAttackYDis(),
                                opponentsOf(seeker), found);
  return found;
}

void AiBase::SortCharDis(const Character& from, CharacterList& characters) {
  const Vec2 origin = from.position();
  // Equal distances keep their order in the list.
  std::ranges::stable_sort(characters, {}, [&](const Character* other) { return origin.distance(other->position()); });
}

AiController& AiBase::ai() const {
  return owner().ai();
}

AniController& AiBase::ani() const {
  return owner().ani();
}

const CharacterList& AiBase::opponentsOf(const Character& character) {
  return CharacterManager::getInstancePtr()->team(opposite(character.GetType()));
}

const CharacterList& AiBase::allies() const {
  return CharacterManager::getInstancePtr()->team(owner().GetType());
}

Character* AiBase::aggroTarget() const {
  return CharacterManager::getInstancePtr()->GetCharacter(ai().aggroTarget);
}

Character* AiBase::DisFindTeam(float range) const {
  if (ani().IsGhost()) return nullptr;
  const Vec2 here = owner().position();
  Character* nearest = nullptr;
  // Starts as the limit and shrinks with each find, all in squares: a range of 110 is 12100. An
  // ally at exactly the range is not found.
  float nearestSquared = range * range;
  for (Character* ally : allies()) {
    const float squared = (ally->position() - here).lengthSquared();
    if (squared >= nearestSquared || ally == &owner() || ally->NotSearch()) continue;
    nearest = ally;
    nearestSquared = squared;
  }
  return nearest;
}

Character* AiBase::crowdingMate(float range) const {
  Character* mate = DisFindTeam(range);
  // Only the nearest ally is looked at: a VIP there gives null even if another one crowds as well.
  return mate && !mate->ai().isVip() ? mate : nullptr;
}

bool AiBase::fightsLikeHero() const {
  return owner().isPlayerSide() || owner().forcedEnemy;
}

bool AiBase::isBoss() const {
  return owner().itemBossGrade() == kBossGrade;
}

float AiBase::moveSpeed() const {
  return owner().GetAbility(AbilityType::MoveSpeed, true);
}

// Strikes the first one found in front, which need not be `target`. With nobody there, a walking
// state takes the target's position as its destination through SetPosion.
bool AiBase::BaseAttack(const Character& target) {
  const CharacterList inFront = FindTarget(owner());
  if (inFront.empty()) {
    ai().attackTarget = SetPosion(target.position());
    return false;
  }
  attackAt(*inFront.front());
  return true;
}

bool AiBase::BaseTargetAttack(const Character& target) {
  const Vec2 gap = target.position() - owner().position();
  if (std::abs(gap.y) >= owner().GetAttackYDis()) return false;
  // The target's body shortens the horizontal gap: with a reach of 100 and a body of 30, one at
  // 125 is hit and one at 130 is not. The side does not matter.
  if (std::abs(gap.x) - target.GetBodyDis() >= owner().GetAttackLength()) return false;
  attackAt(target);
  return true;
}

void AiBase::attackAt(const Character& target) {
  // Start turns the fighter to this point through SetScaleUpdate, so it has to be set by then.
  ai().attackTarget = target.position();
  ai().CmdAttack(ani().GetNextAttack());
}

void AiBase::BaseAttackMove() {
  Character* mate = crowdingMate(kCrowdRange);
  if (!mate) return;
  // The two move in opposite directions: with the owner at y 100 and the mate at 95, they aim for
  // 105 and 90. At equal heights the owner takes the negative step, so they still part.
  const Vec2 step{0, mate->position().y < owner().position().y ? kSideStep : -kSideStep};
  owner().setPosition(GameStatic::MoveRePoint(owner().position() + step));
  mate->setPosition(GameStatic::MoveRePoint(mate->position() - step));
}

void AiBase::SetScaleUpdate() {
  // A zero point means that there is no target, and the character keeps its direction.
  if (ai().attackTarget != Vec2{}) owner().MoveArrow(ai().attackTarget);
}

Vec2 AiBase::approachPoint(const Character& target) const {
  const float x = owner().position().x;
  const float gap = target.position().x - x;
  if (std::abs(gap) >= owner().GetAttackLength()) return target.position();
  // Within reach, a long-distance fighter changes only its height, and others also creep closer:
  // from x 0 to a target at 50, the point is at x 5.
  return {owner().row().isLongDistance() ? x : x + kCreepShare * gap, target.position().y};
}

void AiBase::standIdle(float seconds) {
  ai().CmdCompulsion("char_idle", seconds, true, false, false);
}

void AiBase::letComboLapse(float dt, float limit) {
  elapsed_ += dt;
  if (elapsed_ > limit) ani().resetCombo();
}

bool AiBase::isTimeToThink(float dt) {
  thinkTimer_ += dt;
  if (thinkTimer_ <= owner().idleSearchInterval) return false;
  // Starts from zero again, so any time over the interval is dropped.
  thinkTimer_ = 0;
  return true;
}

void AiBase::runOwnAction(int actionId) {
  bool critical = false;
  const float damage = owner().GetDemage(critical, kNoAttackSlot);
  owner().AddActionEvent(actionId, std::trunc(damage), &owner().attackData, critical);
}

void AiBase::strike(Character& target, int hitActionId) {
  bool critical = false;
  const float damage = owner().GetDemage(critical, kNoAttackSlot);
  // dealDamage alerts the target itself, so only the path with a stored action has to do it here.
  if (hitActionId == 0) return dealDamage(target, damage, critical);
  alert(target);
  target.AddActionEvent(hitActionId, std::trunc(damage), &owner().attackData, critical);
}

void AiBase::dealDamage(Character& target, float damage, bool critical) {
  // Comes first, so the target's hitPoint is already the striker's position when the damage
  // arrives.
  alert(target);
  target.AddDamage(critical ? HitKind::Critical : HitKind::Normal, damage, owner().attackData);
  NEffectMgr::getInstancePtr()->HitEffect(target, target.GetHeight());
}

void AiBase::alert(Character& target) {
  target.hitPoint = owner().position();
  target.ai().OnDamage();
}
