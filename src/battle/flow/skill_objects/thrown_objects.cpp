/*
 * Flies thrown skill objects to their target, and works out whom they hit and what a hit does.
 * ThrowStart builds the look and runs a jump that ends in ThrowMoveEnd. Meanwhile the base update
 * spins the look and asks the kind's Collision whether to fly on; a false answer plays the end
 * effect and finishes the object. The kinds differ in how they search and land, but share strike,
 * where struck_ keeps a fighter from being hit again on the next frame.
 */
#include "battle/flow/skill_objects/thrown_objects.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/actors/ai/ai_controller.h"
#include "battle/actors/fighter/character.h"
#include "data/records/skill_objects.h"
#include "engine/actions/actions.h"
#include "engine/render/sprite.h"
#include "fx/effect_mgr.h"
#include "fx/re_skeleton_animation.h"
#include "fx/sound_mgr.h"

using namespace engine;

namespace {

constexpr int kLookZOrder = 100000;
constexpr int kShadowZOrder = -2;
constexpr uint8_t kShadowOpacity = 128;
constexpr std::string_view kShadowPicture = "etc/character_shadow.png";
constexpr float kDegreesPerSpin = 100;
/// A boomerang that comes this near to its thrower is caught.
constexpr float kCatchDistance = 100;

float diagonal(const Node& node) {
  return std::hypot(node.contentSize().width, node.contentSize().height);
}

}  // namespace

ThrownObj::ThrownObj(SkillObjManager& manager, uint32_t id, const DataSkillObj& row, const SkillLaunch& launch)
    : SkillObj{manager, id, row, launch}, data_{*row.childAs<DataSkillThrow>()} {}

// The flight

void ThrownObj::ThrowStart() {
  CreateObject();
  const float run = launch_.target.x - launch_.start.x;
  // Looks are drawn flying to the left.
  if (Node* shown = look(); shown && run > 0) shown->setScaleX(-shown->scaleX());

  // A ThrowExprosion keeps the offset at 0 and comes down to the ground. Other kinds end
  // heightOffset above the target, and search that far below themselves.
  if (row().objKind != SkillObjKind::ThrowExprosion) searchOffset_ = launch_.heightOffset;
  // Horizontal distance alone sets the time: from x 100 to x 700 at speed 300, the flight takes 2
  // seconds.
  flightTime_ = std::abs(run) / data_.speed;
  const float arc = static_cast<float>(data_.jumpHeight) * launch_.arcScale;
  runAction(act::sequence({act::jumpTo(flightTime_, launch_.target + Vec2{0, searchOffset_}, arc, 1),
                           act::call([this] { ThrowMoveEnd(); })}));
  // The shadow is a child, so it would move with the object. With a heightOffset of 80, a
  // ThrowExprosion sinks by 80 while its shadow climbs from -80 to 0 inside it.
  if (Node* shadow = CreateShadow()) {
    // It undoes the object's rise and fall, and so stays on the ground.
    shadow->runAction(act::jumpBy(flightTime_, {0, launch_.heightOffset - searchOffset_}, -arc, 1));
  }

  NSoundMgr::getInstancePtr()->battleSound(data_.throwSound);
  if (data_.rehitTime != 0) schedule("BlowDataReset", data_.rehitTime, [this](float) { BlowDataReset(); });
}

void ThrownObj::CreateObject() {
  NEffectMgr& effects = *NEffectMgr::getInstancePtr();
  if (effects.EffectInfo(data_.objEffect)) {
    effect_ = HeldEffect{effects.RunEffect(data_.objEffect, position())};
  } else if (!data_.objEffect.empty()) {
    const Ref<Sprite> picture = Sprite::create(data_.objEffect);
    addChild(picture);
    picture_ = picture.get();
  }
  if (Node* shown = look()) shown->setZOrder(kLookZOrder);
}

Node* ThrownObj::CreateShadow() {
  // The shadow is as large as the look, and an effect has no size.
  const Ref<Sprite> shadow = picture_ ? Sprite::create(kShadowPicture) : nullptr;
  if (!shadow || diagonal(*shadow) == 0) return nullptr;
  shadow->setOpacity(kShadowOpacity);
  shadow->setPosition({0, -launch_.heightOffset});
  // A 60 by 80 picture has a diagonal of 100; over a shadow diagonal of 200, the scale is 0.5.
  shadow->setScale(diagonal(*picture_) / diagonal(*shadow));
  addChild(shadow, kShadowZOrder);
  return shadow;
}

Node* ThrownObj::look() const {
  return picture_ ? picture_.get() : effect_.get();
}

void ThrownObj::spin(float dt) {
  spinAngle_ += data_.spinSpeed * dt * kDegreesPerSpin;
  if (Node* shown = look()) shown->setRotation(spinAngle_);
  // A picture is a child and follows by itself, but the effect has to be moved along.
  if (Node* effect = effect_.get()) effect->setPosition(position());
}

void ThrownObj::update(float dt) {
  spin(dt);
  if (!Collision()) FireEffect();
}

void ThrownObj::ThrowMoveEnd() {
  // The answer is not needed, as the flight ends either way. This is the last chance to hit, at
  // the landing point.
  Collision();
  FireEffect();
}

void ThrownObj::FireEffect() {
  NEffectMgr::getInstancePtr()->RunEffect(data_.fireEffect, position() + Vec2{0, searchOffset_});
  finish();
}

// Hits

CharacterList ThrownObj::FindTarget() const {
  return findAround(position() - Vec2{0, searchOffset_}, data_.hitRange, data_.hitRange);
}

Character* ThrownObj::nearestTarget() const {
  const CharacterList targets = FindTarget();
  // The minimum of an empty list is undefined, so this must come first.
  if (targets.empty()) return nullptr;
  const auto distance = [from = groundPoint()](const Character* target) { return from.distance(target->position()); };
  return std::ranges::min(targets, {}, distance);
}

float ThrownObj::damage() const {
  // The rate is a percentage: power 250 at rate 120 gives 300. Power is widened first, so that a
  // large product does not overflow 32 bits.
  return static_cast<float>(int64_t{launch_.power} * data_.damageRate) * 0.01f;
}

bool ThrownObj::strike(Character& fighter, bool hurts) {
  if (!struck_.insert(fighter.instanceId()).second) return false;
  if (hurts) fighter.AddDamage(launch_.critical ? HitKind::Critical : HitKind::Normal, damage(), launch_.attackData);
  fighter.hitPoint = groundPoint();
  fighter.ai().OnDamage();
  NEffectMgr::getInstancePtr()->HitEffect(fighter, fighter.GetHeight());
  return true;
}

void ThrownObj::attack(const CharacterList& fighters, bool hurts) {
  if (fighters.empty()) return;
  const auto power = static_cast<float>(launch_.power);
  float dealt = 0;
  for (Character* fighter : fighters) {
    if (!strike(*fighter, hurts)) continue;
    applyAction(*fighter, row().objActionId);
    fighter->AddActionEvent(launch_.extraActionId, power, nullptr, false);
    // The exchange leaves 0 behind, so the first fighter struck gets the one-shot action and later
    // ones do not.
    fighter->AddActionEvent(std::exchange(launch_.oneShotActionId, 0), power, nullptr, false);
    dealt += damage();
  }
  playHitSound();
  Character* thrower = owner();
  // The thrower gains the average, not the sum: three fresh hits of 300 give 900 / 3 = 300.
  if (thrower && !thrower->isDead()) thrower->HpSteal(dealt / static_cast<float>(fighters.size()));
}

void ThrownObj::playHitSound() const {
  NSoundMgr::getInstancePtr()->battleSound(launch_.side == TargetSide::Players ? "pc_hit" : "pc_atkthrow");
}

// The kinds

bool ThrowDirect::Collision() {
  Character* target = nearestTarget();
  if (target) TargetAttack({target});
  return !target;
}

bool ThrowPass::Collision() {
  TargetActionAttack(FindTarget());
  return true;
}

void ThrowBoomerang::update(float dt) {
  spin(dt);
  // A caught boomerang ends without the end effect, and without another hit.
  if (!outbound_ && !flyHome(dt)) return finish();
  Collision();
}

void ThrowBoomerang::ThrowMoveEnd() {
  outbound_ = false;
  returnTime_ = flightTime_;
  // Without this, fighters hit on the way out would be spared on the way back.
  BlowDataReset();
}

bool ThrowBoomerang::flyHome(float dt) {
  if (returnTime_ < dt || returnTime_ == 0) return false;
  if (const Character* thrower = owner()) {
    const Vec2 way = thrower->position() - position();
    if (way.length() < kCatchDistance) return false;
    // Covers the share of the remaining way that dt is of the remaining time. At 600 units with 2
    // seconds left, a dt of 0.5 moves it 150; the next step takes a third of 450, again 150. A
    // moving thrower is followed.
    setPosition(position() + way * (dt / returnTime_));
  }
  returnTime_ -= dt;
  return true;
}

bool ThrowExprosion::Collision() {
  if (FindTarget().empty()) return true;
  // hitRange sets off the burst, but the wider or narrower blastRange decides whom it reaches.
  TargetActionAttack(FindExprosion());
  return false;
}

void ThrowExprosion::ThrowMoveEnd() {
  TargetActionAttack(FindExprosion());
  FireEffect();
}

CharacterList ThrowExprosion::FindExprosion() const {
  return findAround(position(), data_.blastRange, data_.blastRange);
}

bool ThrowPassExprosion::Collision() {
  Character* target = nearestTarget();
  if (!target) return true;
  strike(*target, true);
  playHitSound();
  return false;
}

void ThrowPassExprosion::ThrowMoveEnd() {
  ObjAction(row().objActionId);
  ObjAction(launch_.extraActionId);
  FireEffect();
}
