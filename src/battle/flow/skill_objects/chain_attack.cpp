/*
 * Flies an object from one opponent to the next until its jumps or its candidates run out. Control
 * alternates between timed actions, which cover the launch and the rests, and update, which steers
 * while moving_ is set. NextTarget picks a fighter and turns steering on; MoveUpdate ends in
 * RunTimer, which turns it off and leads back to NextTarget.
 */
#include "battle/flow/skill_objects/chain_attack.h"

#include <algorithm>

#include "battle/actors/fighter/character.h"
#include "battle/actors/manager/character_manager.h"
#include "data/records/skill_objects.h"
#include "engine/actions/actions.h"
#include "engine/render/particle_system.h"
#include "fx/effect_mgr.h"

using namespace engine;

namespace {

/// The share of its target's height at which it aims.
constexpr float kChestShare = 0.7f;
constexpr float kArrivalDistance = 40;

}  // namespace

ChainAttack::ChainAttack(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch)
    : SkillObj{manager, id, row, launch},
      data_{*row.childAs<DataChainAttack>()},
      height_{launch.heightOffset},
      jumpsLeft_{data_.chainCount} {}

void ChainAttack::ChainStart() {
  // The start point is on the ground, so the flying height is added once here.
  setPosition(position() + Vec2{0, height_});
  CreateParticle();
  // Without a launch time it rests first. Otherwise it flies level: 0.5 seconds at speed 600,
  // facing left, moves it by -300.
  if (data_.launchTime == 0) return RunTimer();
  const Vec2 flight{direction() * data_.launchTime * data_.chainSpeed, 0};
  runAction(act::sequence({act::moveBy(data_.launchTime, flight), act::call([this] { NextTarget(); })}));
}

void ChainAttack::CreateParticle() {
  if (const auto particles = ParticleSystem::tryCreate(data_.chainEffect)) return addChild(particles);
  effect_ = HeldEffect{NEffectMgr::getInstancePtr()->RunEffect(data_.chainEffect, this, {})};
}

void ChainAttack::update(float dt) {
  if (moving_) MoveUpdate(dt);
}

void ChainAttack::RunTimer() {
  moving_ = false;
  runAction(act::sequence({act::delay(data_.chainDelay), act::call([this] { NextTarget(); })}));
}

void ChainAttack::NextTarget() {
  // FindTarget still sees the previous target in target_, since the assignment comes after the
  // call.
  target_ = jumpsLeft_ > 0 ? FindTarget() : 0;
  if (target_ == 0) return finish();
  // The jump is spent on choosing, so a target that dies on the way costs one too.
  --jumpsLeft_;
  moving_ = true;
}

InstanceId ChainAttack::FindTarget() {
  // Fighters are measured from the ground, so the flying height is taken off again.
  const Vec2 ground = position() - Vec2{0, height_};
  CharacterList candidates;
  CharacterManager::FindDis(ground, static_cast<float>(data_.chainRange), opponents(), candidates);
  std::ranges::stable_sort(candidates, {},
                           [ground](const Character* each) { return ground.distance(each->position()); });
  for (const Character* candidate : candidates) {
    const InstanceId id = candidate->instanceId();
    // With chainRehit only the last target is barred, so two fighters can be hit in turn.
    // Otherwise insert both tests and marks the fighter, which is then never chosen again.
    if (data_.chainRehit ? id != target_ : visited_.insert(id).second) return id;
  }
  return 0;
}

void ChainAttack::MoveUpdate(float dt) {
  Character* target = CharacterManager::getInstancePtr()->GetCharacter(target_);
  if (!target || target->isDead()) return RunTimer();

  const float chest = target->GetHeight() * kChestShare;
  const Vec2 way = target->position() + Vec2{0, chest} - position();
  if (way.length() < kArrivalDistance) {
    // The height now matches this target's chest, so that the next search starts from about its
    // feet.
    height_ = chest;
    RunTimer();
    return hit(*target);
  }
  // A long frame must not carry it past the target.
  setPosition(position() + way.normalized() * std::min(data_.chainSpeed * dt, way.length()));
}

void ChainAttack::hit(Character& target) {
  const auto power = static_cast<float>(launch_.power);
  target.AddActionEvent(row().objActionId, power, nullptr, launch_.critical);
  target.AddActionEvent(launch_.extraActionId, power, nullptr, launch_.critical);
  NEffectMgr::getInstancePtr()->RunEffect(data_.chainFireEffect, position());
}
